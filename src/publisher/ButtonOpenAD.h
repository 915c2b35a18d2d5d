#pragma once
// Wires buttons to advert requests: a click on any button of an entry asks the host for that
// entry's request name.
#include <vector>

#include "engine/core/Component.h"
#include "publisher/Buttons.h"

namespace ng {

class ButtonOpenAD : public Component {
  public:
    std::vector<Buttons> buttons;

    void OnCreate() override;
};

}  // namespace ng
