#pragma once
// An advert request name with the buttons that send it, authored inside the advert button
// component's list.
#include <string>
#include <vector>

#include "engine/content/ContentRead.h"
#include "engine/ui/widgets/Button.h"

namespace ng {

struct Buttons {
    std::string ysNames;
    std::vector<Ref<Button>> button;
    static void Describe(RecordFields<Buttons>& f) {
        f("ysNames", &Buttons::ysNames)("button", &Buttons::button);
    }
};

}  // namespace ng
