#pragma once
// Helpers for readers of authored types that need more than a plain record: a field table read
// member by member (unknown keys reported), and optional values that stay empty unless authored.
#include <optional>

#include "platform/ContentRead.h"

namespace ng {

template <class T>
void ReadValue(const ContentValue& v, std::optional<T>& out, LoadContext& ctx) {
    T value = out.value_or(T{});
    ReadValue(v, value, ctx);
    out = value;
}

// False when `v` is not an object (reported).
template <class T>
bool ReadFields(const ContentValue& v, T& out, const RecordFields<T>& fields, LoadContext& ctx) {
    if (!v.isObject()) {
        ReportNotAnObject(v, ctx);
        return false;
    }
    for (const ContentMember& m : v.members) {
        bool found = false;
        for (const auto& entry : fields.entries())
            if (entry.name == m.key) {
                entry.read(out, m.value, ctx);
                found = true;
                break;
            }
        if (!found) ReportUnknownField(m.value, m.key, ctx);
    }
    return true;
}

}  // namespace ng
