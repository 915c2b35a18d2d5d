#pragma once
// The shown (Chinese) names of the English names authored on interactables. Matching is exact:
// the whole string, case-sensitive, no trimming. Anything that is not a key, shown text
// included, comes back unchanged.
#include <string_view>

namespace ng::DisplayNameTable {

std::string_view ShownName(std::string_view name);

}  // namespace ng::DisplayNameTable
