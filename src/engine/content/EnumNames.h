#pragma once
// Names for an enum's values in authored data: specialise with
//   template <> struct EnumNames<MeatType> { static constexpr std::array names{"None", "Raw", ...}; };
// A header that declares such an enum needs only this, not the content reader.
#include <array>  // IWYU pragma: export (the names are std::arrays)
#include <type_traits>

namespace ng {

template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::names;
};

}  // namespace ng
