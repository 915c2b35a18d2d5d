#pragma once
// Back to the first scene of the build, for a button's click list.
#include "engine/core/Component.h"

namespace ng {

class ReturnHome : public Component {
  public:
    void LoadScene();
};

}  // namespace ng
