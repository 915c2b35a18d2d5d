#pragma once
// Display names the publisher's editor tools show for fields; nothing reads them at run time.
#include <string>

namespace ng {

struct EnumAttribute {
    explicit EnumAttribute(std::string name) : name(std::move(name)) {}
    std::string name;
};

struct RenameAttribute {
    explicit RenameAttribute(std::string name) : name(std::move(name)) {}
    std::string name;
};

}  // namespace ng
