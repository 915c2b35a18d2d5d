#pragma once
// Optional authored values: they stay empty unless the content gives them. (Field tables read
// member by member are ReadFields in ContentRead.h.)
#include <optional>

#include "engine/content/ContentRead.h"

namespace ng {

template <class T>
void ReadValue(const ContentValue& v, std::optional<T>& out, LoadContext& ctx) {
    T value = out.value_or(T{});
    ReadValue(v, value, ctx);
    out = value;
}

}  // namespace ng
