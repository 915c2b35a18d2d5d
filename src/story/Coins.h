#pragma once
// The money a customer leaves on the counter. Each time it appears a different handful shows:
// each coin and each bill with even odds, and always at least one bill. Taken, it clinks and
// goes away until the next payment.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "player/Interactable.h"

namespace ng {

class AudioObject;

class Coins : public Interactable {
  public:
    std::vector<Ref<SceneObject>> coinObjects;
    std::vector<Ref<SceneObject>> paperBill;
    Ref<AudioObject> moneyTakeSoundObject;

    void OnActivate() override;
    void OnDeactivate() override;

  protected:
    void SecondStart() override { GetChildMeshes(); }
    void PressVirtual() override;

  private:
    void RandomizeCoins();
    void RandomizePaperBills();
};

}  // namespace ng
