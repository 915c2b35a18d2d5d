#pragma once
// The cooking state shared by meat and buns. Bun declares it as its nested `MeatType` (an alias
// of this enum); the grill only ever moves a meat forward, Raw -> Done -> Burned.
#include <array>

#include "engine/content/EnumNames.h"

namespace ng {

enum class MeatType : int { None = 0, Raw = 1, Done = 2, Burned = 3 };

// Authored data may name the state ("Raw") or give its number.
template <>
struct EnumNames<MeatType> {
    static constexpr std::array names{"None", "Raw", "Done", "Burned"};
};

}  // namespace ng
