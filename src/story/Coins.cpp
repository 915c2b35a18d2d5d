/*
 * Picks which coins and bills are visible for each payment. The random steps only switch parts on,
 * so OnDeactivate must hide them all or the next handful would add to the last.
 */
#include "story/Coins.h"

#include "audio/AudioObject.h"
#include "engine/core/Random.h"

namespace ng {
namespace {

void Show(const Ref<SceneObject>& part, bool shown) {
    if (SceneObject* object = part.get()) object->SetActive(shown);
}

}  // namespace

void Coins::OnActivate() {
    Interactable::OnActivate();
    RandomizeCoins();
    RandomizePaperBills();
}

void Coins::RandomizeCoins() {
    for (const Ref<SceneObject>& coin : coinObjects)
        if (Random::Range(0, 2) == 0) Show(coin, true);
}

void Coins::RandomizePaperBills() {
    for (const Ref<SceneObject>& bill : paperBill)
        if (Random::Range(0, 2) == 0) Show(bill, true);
    // Guarantees a bill even if every draw above failed. The upper bound is exclusive, and the
    // pick may land on a bill already shown.
    if (!paperBill.empty()) Show(paperBill[Random::Range(0, int(paperBill.size()))], true);
}

void Coins::OnDeactivate() {
    for (const Ref<SceneObject>& coin : coinObjects) Show(coin, false);
    for (const Ref<SceneObject>& bill : paperBill) Show(bill, false);
    Interactable::OnDeactivate();
}

void Coins::PressVirtual() {
    if (AudioObject* sound = moneyTakeSoundObject.get()) sound->PlayAudioOnThisObject();
    object().SetActive(false);
}

}  // namespace ng
