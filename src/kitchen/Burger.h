#pragma once
// A burger patty (item 12), cooked on the grill.
#include "kitchen/Meat.h"

namespace ng {

class Burger : public Meat {
  protected:
    CookedLook Look() const override;
    Ref<MeshRenderer>& CookedMesh() override { return burgerMesh; }

  private:
    Ref<MeshRenderer> burgerMesh;
};

}  // namespace ng
