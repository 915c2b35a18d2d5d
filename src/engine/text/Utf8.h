#pragma once
// UTF-8 to code points and back. Text widgets, layout and the input field all count characters,
// not bytes: one Chinese character is one letter. Malformed bytes decode as U+FFFD, one each.
#include <string>
#include <string_view>
#include <vector>

namespace ng {

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
void AppendUtf8(std::string& out, char32_t code);

}  // namespace ng
