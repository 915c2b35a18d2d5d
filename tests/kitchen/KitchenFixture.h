#pragma once
// The player's small test kiosk with kitchen pieces built in code: stations as trigger volumes
// at a spot on the floor, buns and cheese with the game's own blend-shape meshes, meat with its
// sizzle, and the game manager's cooked and burned materials.
#include <gtest/gtest.h>

#include <string>

#include "core/ItemId.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/geometry/Mesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "kitchen/Bun.h"
#include "kitchen/Burger.h"
#include "kitchen/Hotdog.h"
#include "player/KioskFixture.h"

namespace ng::test {

class KitchenFixture : public KioskFixture {
  protected:
    GameManager* manager = GameManager::instance.get();

    KitchenFixture() {
        manager->cookedBurgerMat = std::make_shared<Material>(nullptr);
        manager->burnedBurgerMat = std::make_shared<Material>(nullptr);
        manager->cookedHotdogMat = std::make_shared<Material>(nullptr);
        manager->burnedHotdogMat = std::make_shared<Material>(nullptr);
    }

    static std::shared_ptr<const Mesh> ContentMesh(const std::string& path) {
        std::string error;
        auto mesh = Mesh::FromContent(path, error);
        EXPECT_TRUE(mesh) << error;
        return mesh;
    }

    // A trigger volume 0.6 wide centred at `position`, with a holder point at its centre.
    template <class T>
    T* Station(const std::string& name, const glm::vec3& position) {
        SceneObject* volume = Object(name, position);
        auto* box = volume->AddComponent<BoxCollider>();
        box->SetSize(glm::vec3(0.6f));
        box->SetTrigger(true);
        return volume->AddComponent<T>();
    }
    SceneObject* Holder(SceneObject& station, const std::string& name,
                        const glm::vec3& local = glm::vec3(0.0f)) {
        return Object(name, local, &station.transform());
    }

    // A loose item of `id`, dropped at `position` (a grab object unless T says otherwise).
    template <class T = GrabObject>
    T* Drop(const std::string& name, int id, const glm::vec3& position) {
        T* item = Item<T>(name, position, name);
        item->grabObjectID = id;
        return item;
    }

    // A bun with the game's bun mesh, its sauces hidden on it.
    Bun* MakeBun(const std::string& name, int id, const glm::vec3& position) {
        Bun* bun = Drop<Bun>(name, id, position);
        SceneObject* mesh = Object("Mesh", {0, 0, 0}, &bun->transform());
        auto* skin = mesh->AddComponent<SkinnedMeshRenderer>();
        skin->mesh = ContentMesh("meshes/burger_bun.json");
        bun->bunSkinMesh = skin;
        for (auto [field, sauce] :
             {std::pair{&bun->ketchupObj, "Ketchup"}, std::pair{&bun->mustardObj, "Mustard"},
              std::pair{&bun->lettuceObj, "BunLettuce"}}) {
            SceneObject* shown = Object(sauce, {0, 0.03f, 0}, &bun->transform());
            shown->SetActive(false);
            *field = shown;
        }
        return bun;
    }

    GrabObject* MakeCheese(const std::string& name, const glm::vec3& position) {
        GrabObject* cheese = Drop(name, ItemId::CheeseSlice, position);
        SceneObject* mesh = Object("Mesh", {0, 0, 0}, &cheese->transform());
        mesh->AddComponent<SkinnedMeshRenderer>()->mesh = ContentMesh("meshes/cheese_slice.json");
        return cheese;
    }

    // A patty or sausage with its looping sizzle and a one-burst sizzle particle system.
    template <class T>
    T* MakeMeat(const std::string& name, const glm::vec3& position) {
        T* meat = Drop<T>(name, std::is_same_v<T, Burger> ? ItemId::BurgerPatty : ItemId::Sausage, position);
        SceneObject* sizzle = Object("Sizzle", {0, 0, 0}, &meat->transform());
        auto* particles = sizzle->AddComponent<ParticleSystem>();
        particles->playOnAwake = false;
        particles->looping = false;
        particles->duration = 0.3f;
        particles->startLifetime = 0.2f;
        meat->sizzlingParticle = particles;
        auto* sound = sizzle->AddComponent<AudioSource>();
        sound->clip = Clip("sizzle");
        sound->loop = true;
        meat->sizzlingSound = sound;
        return meat;
    }

    // Takes the item in hand and lets it go again far from everything: a station's base is freed.
    void TakeAway(GrabObject* item) {
        player->EquipGrabObj(item);
        item->Throw(false, false);
        player->SetGrabObj(nullptr);
        item->transform().SetPosition({-2, 0.1f, -2});
    }

    // Whether a station took the item into place.
    static bool Placed(const GrabObject* item) { return !item->canInteract; }
};

}  // namespace ng::test
