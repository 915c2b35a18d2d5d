#pragma once
// A hot-dog sausage (item 2), cooked on the grill.
#include "kitchen/Meat.h"

namespace ng {

class Hotdog : public Meat {
  protected:
    CookedLook Look() const override;
    Ref<MeshRenderer>& CookedMesh() override { return hotdogMesh; }

  private:
    Ref<MeshRenderer> hotdogMesh;
};

}  // namespace ng
