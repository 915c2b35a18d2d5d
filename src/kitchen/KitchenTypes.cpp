/*
 * Enters the kitchen's component types in the type registry, each with its fields and operations
 * under string names. The strings stand apart from the C++ members: renaming a member leaves them
 * as they are, while changing a string breaks whatever refers to it. Members left out, such as
 * Knife::stabbed, cannot be reached through these entries.
 */
#include "kitchen/KitchenTypes.h"

#include "audio/AudioObject.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "kitchen/Bun.h"
#include "kitchen/Burger.h"
#include "kitchen/CoffeeStation.h"
#include "kitchen/CraftingStation.h"
#include "kitchen/Cup.h"
#include "kitchen/DecalSelfDestroy.h"
#include "kitchen/ExplodeGrabObj.h"
#include "kitchen/GarbageCan.h"
#include "kitchen/Grill.h"
#include "kitchen/Hotdog.h"
#include "kitchen/HotdogPackage.h"
#include "kitchen/Knife.h"
#include "kitchen/MakingStation.h"
#include "kitchen/Meat.h"
#include "kitchen/PackageBox.h"
#include "kitchen/SauceBottle.h"

namespace ng {

// Knife and MakingStation declare this function a friend, because it takes the addresses of their
// private methods Rotate and MakeHotdog. Its signature must stay in step with those declarations,
// or the access is lost.
void RegisterKitchenTypes(TypeRegistry& registry) {
    // SauceBottle calls the two sauce operations directly on the bun, so its pouring does not
    // depend on these names.
    registry.Add<Bun, GrabObject>("Bun")
        .Field("meatType", &Bun::meatType)
        .Field("bunSkinMesh", &Bun::bunSkinMesh)
        .Field("hasCheddar", &Bun::hasCheddar)
        .Field("hasLettuce", &Bun::hasLettuce)
        .Field("hasKetchup", &Bun::hasKetchup)
        .Field("hasMustard", &Bun::hasMustard)
        .Field("ketchupValue", &Bun::ketchupValue)
        .Field("mustardValue", &Bun::mustardValue)
        .Field("ketchupObj", &Bun::ketchupObj)
        .Field("mustardObj", &Bun::mustardObj)
        .Field("lettuceObj", &Bun::lettuceObj)
        .Operation("AddKetchupValue", &Bun::AddKetchupValue)
        .Operation("AddMustardValue", &Bun::AddMustardValue);

    // State and cook value are separate fields, and setting one does not adjust the other. A piece
    // that starts Raw at 160 becomes Done on its first cooking step and Burned only on its second.
    registry.Add<Meat, GrabObject>("Meat")
        .Field("meatType", &Meat::meatType)
        .Field("cookValue", &Meat::cookValue)
        .Field("sizzlingParticle", &Meat::sizzlingParticle)
        .Field("sizzlingSound", &Meat::sizzlingSound)
        .Operation("StopSizzle", &Meat::StopSizzle);
    // Burger and Hotdog name Meat as their base and list no cooking fields of their own. Meat has
    // pure virtual methods, so only such subclasses can exist as objects.
    registry.Add<Burger, Meat>("Burger");
    // The mesh reference is not a field, because Meat::SecondStart looks it up among the children
    // and would overwrite it.
    registry.Add<Hotdog, Meat>("Hotdog");

    // The turning speed and the random spin are not listed, so they keep their header defaults.
    registry.Add<SauceBottle, GrabObject>("SauceBottle")
        .Field("goodAngleTest", &SauceBottle::goodAngleTest)
        .Field("offsetPos", &SauceBottle::offsetPos)
        .Field("sauceParticle", &SauceBottle::sauceParticle)
        .Field("bottleSqueezeSound", &SauceBottle::bottleSqueezeSound)
        .Operation("StopUsing", &SauceBottle::StopUsing);

    registry.Add<Cup, GrabObject>("Cup")
        .Field("lidPosition", &Cup::lidPosition)
        .Field("liquidMesh", &Cup::liquidMesh)
        .Field("fakeCoffeeParticle", &Cup::fakeCoffeeParticle)
        .Operation("SetCoffeeValue", &Cup::SetCoffeeValue)
        .Operation("PourCoffee", &Cup::PourCoffee)
        .Operation("SetBreakParticle", &Cup::SetBreakParticle)
        .Operation("CoffeeCompleted", &Cup::CoffeeCompleted);

    // Knife::Equip schedules Rotate through CallLater with this same string, so the two must be
    // changed together.
    registry.Add<Knife, GrabObject>("Knife")
        .Field("knifePoint", &Knife::knifePoint)
        .Field("knifeAudio", &Knife::knifeAudio)
        .Operation("Rotate", &Knife::Rotate);

    // An ID outside the item list is not rejected here; pressing such a box just hands out
    // nothing.
    registry.Add<PackageBox, Interactable>("PackageBox")
        .Field("packageID", &PackageBox::packageID)
        .Field("spawnPos", &PackageBox::spawnPos);

    // At a steady 2 per second, a piece starting from 0 is cooked after 50 seconds and burned
    // after 75.
    registry.Add<Grill, TriggerObject>("Grill").Field("grillSpeed", &Grill::grillSpeed);

    registry.Add<CraftingStation, TriggerObject>("CraftingStation").Field("bunPos", &CraftingStation::bunPos);

    registry.Add<DecalSelfDestroy>("DecalSelfDestroy").Field("decalChild", &DecalSelfDestroy::decalChild);

    // The order of objectPositions matters: burger bun, hot-dog bun, sausage. Each entry describes
    // only where its item lies, not the item occupying it. MakeHotdog is the string that the
    // station's CallLater uses.
    registry.Add<MakingStation, TriggerObject>("MakingStation")
        .Field("objectPositions", &MakingStation::objectPositions)
        .Operation("MakeHotdog", &MakingStation::MakeHotdog);

    // The sausages must be listed here to be frozen at the start and released by the cut; others
    // inside the package are not touched.
    registry.Add<HotdogPackage, GrabObject>("HotdogPackage")
        .Field("allHotdogs", &HotdogPackage::allHotdogs)
        .Field("explosionForce", &HotdogPackage::explosionForce);

    registry.Add<ExplodeGrabObj, GrabObject>("ExplodeGrabObj")
        .Field("allExplodePieces", &ExplodeGrabObj::allExplodePieces)
        .Field("explosionForce", &ExplodeGrabObj::explosionForce)
        .Field("cutParticle", &ExplodeGrabObj::cutParticle);

    registry.Add<GarbageCan, TriggerObject>("GarbageCan")
        .Field("trashAudioObject", &GarbageCan::trashAudioObject);
    registry.Add<TrashCan, TriggerObject>("TrashCan");

    registry.Add<CoffeeStation, TriggerObject>("CoffeeStation")
        .Field("greenLight", &CoffeeStation::greenLight)
        .Field("hasPower", &CoffeeStation::hasPower)
        .Field("coffeePourObj", &CoffeeStation::coffeePourObj)
        .Field("cupPos", &CoffeeStation::cupPos)
        .Field("fakeCapsuleObj", &CoffeeStation::fakeCapsuleObj)
        .Field("capsuleStartPos", &CoffeeStation::capsuleStartPos)
        .Field("capsuleEndPos", &CoffeeStation::capsuleEndPos)
        .Field("steamParticle", &CoffeeStation::steamParticle)
        .Operation("SetPower", &CoffeeStation::SetPower)
        .Operation("SetCoffeeCapsule", &CoffeeStation::SetCoffeeCapsule);

    registry.Add<CoffeeCapsule, TriggerObject>("CoffeeCapsule")
        .Field("coffeeStation", &CoffeeCapsule::coffeeStation)
        .Field("capsuleParent", &CoffeeCapsule::capsuleParent);
}

}  // namespace ng
