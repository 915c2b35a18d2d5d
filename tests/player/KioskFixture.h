#pragma once
// A small kiosk built in code for the player's tests: a floor with a metal strip, the player
// (mover, camera on a recoil holder, hand anchor, footstep source), the screens' hover text and
// hints, the game manager's loose-item container and an audio controller whose one-shot
// templates are made here. Items, doors and obstacles are added by the tests.
//
// Layers: 0 default (floor, shelves), 3 the player, 6..8 the interaction layers, 9 metal floor.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "audio/AudioController.h"
#include "audio/AudioObject.h"
#include "core/Layers.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/widgets/Text.h"
#include "player/GrabObject.h"
#include "player/PlayerController.h"
#include "publisher/EventCenter.h"
#include "shift/GameManager.h"
#include "support/SimHarness.h"
#include "ui/UIController.h"

namespace ng::test {

inline constexpr int kPlayerLayer = 3;
inline constexpr int kMetalLayer = 9;

// Counts what the interaction driver and the grab-object rules call.
struct CountingGrabObject : GrabObject {
    // A press counts once in startUses; uses grows only in the later frames of the same hold.
    // Three held frames give startUses 1 and uses 2.
    int uses = 0, startUses = 0, stopUses = 0, cuts = 0;
    void StartUseVirtual() override { ++startUses; }
    void UseVirtual() override { ++uses; }
    void StopUseVirtual() override { ++stopUses; }
    void CutVirtual() override { ++cuts; }
};

// Records the touch-control events the screens raise, in order.
struct EventJournal {
    // One watcher per event name, so the listener knows which name it heard.
    struct Watcher {
        EventJournal* journal;
        std::string name;
        void Record() { journal->raised.push_back(name); }
    };
    std::vector<std::string> raised;
    // The event centre is handed each watcher's raw address, so watchers live behind unique_ptr:
    // growing this vector moves the pointers and leaves the watchers where they are.
    std::vector<std::unique_ptr<Watcher>> watchers;
    explicit EventJournal(const std::vector<std::string>& watched) {
        // Only events raised after this loop are recorded, so a journal has to be created before
        // the action under test.
        for (const std::string& name : watched) {
            watchers.push_back(std::make_unique<Watcher>(Watcher{this, name}));
            EventCenter::Instance().AddEventListener(name, watchers.back().get(), &Watcher::Record);
        }
    }
    // The event centre outlives the journal. Without this removal it would keep the addresses of
    // watchers that are freed right after this body ends.
    ~EventJournal() {
        for (const auto& w : watchers)
            EventCenter::Instance().RemoveEventListener(w->name, w.get(), &Watcher::Record);
    }
    // Each watcher points back at this journal, so it must stay at one address. Deleting the copy
    // also suppresses the implicit move, which would leave the watchers recording into the old
    // object.
    EventJournal(const EventJournal&) = delete;
    EventJournal& operator=(const EventJournal&) = delete;
};

class KioskFixture : public ::testing::Test {
  protected:
    // One frame is 0.02 s, fifty to the second. The harness has to stay the first member, because
    // scene and physics below are initialised from it.
    SimHarness sim{SimOptions{.frameSeconds = 0.02f}};
    Scene& scene = sim.scene();
    PhysicsWorld& physics = *sim.engine().Find<PhysicsWorld>();

    // These pointers do not own anything. They are null until the Build functions called by the
    // constructor have filled them.
    PlayerController* player = nullptr;
    CharacterMover* mover = nullptr;
    Camera* camera = nullptr;
    SceneObject* recoil = nullptr;
    SceneObject* hand = nullptr;
    AudioSource* steps = nullptr;
    UIController* ui = nullptr;
    Text* hoverText = nullptr;
    SceneObject* crosshairFill = nullptr;
    SceneObject* dropHint = nullptr;
    SceneObject* useHint = nullptr;
    SceneObject* looseItems = nullptr;
    AudioController* audio = nullptr;
    // Member initialisers run before the constructor body, so the clips exist by the time
    // BuildPlayer and BuildManagers hand them out.
    std::shared_ptr<AudioClip> tileClip = Clip("tile");
    std::shared_ptr<AudioClip> metalClip = Clip("metal");
    std::shared_ptr<AudioClip> thudClip = Clip("thud");
    std::shared_ptr<AudioClip> clickClip = Clip("click");

    KioskFixture() {
        // The flag is static and would otherwise carry over from whatever ran before; while it is
        // set, the player ignores keys such as use.
        PlayerController::blockGlobal = false;
        physics.SetLayersCollide(kPlayerLayer, Layer::Held, false);
        // The box is centred on its position, so a height of 1 at y -0.5 puts the walking surface
        // at y 0. The metal strip's top is also at -0.05 + 0.05 = 0, flush with it.
        StaticBox("Floor", {0, -0.5f, 0}, {40, 1, 40});
        // A metal strip set into the floor at x 4..6, reached by the footstep box only.
        StaticBox("Metal", {5, -0.05f, 0}, {2, 0.1f, 40})->SetLayer(kMetalLayer);
        BuildPlayer();
        BuildScreens();
        BuildManagers();
    }
    ~KioskFixture() override { PlayerController::blockGlobal = true; }

    static std::shared_ptr<AudioClip> Clip(const std::string& name) {
        // Each call makes a separate clip in memory, so clips can be told apart by pointer as well
        // as by name.
        return std::make_shared<AudioClip>(name, std::vector<float>(4410, 0.1f));
    }

    SceneObject* Object(const std::string& name, const glm::vec3& position, Transform* parent = nullptr) {
        SceneObject* o = scene.CreateObject(name, parent);
        // The position is local to the parent when there is one. The root objects built here sit
        // at the origin, so for their direct children it equals the world position.
        o->transform().SetLocalPosition(position);
        return o;
    }
    SceneObject* StaticBox(const std::string& name, const glm::vec3& position, const glm::vec3& size) {
        SceneObject* o = Object(name, position);
        o->AddComponent<BoxCollider>()->SetSize(size);
        return o;
    }

    // A small item with a renderer, a box collider and a body, resting at `position`.
    template <class T = CountingGrabObject>
    T* Item(const std::string& name, const glm::vec3& position, const std::string& shownName = "Cup") {
        // Needs looseItems, so it can be called only once BuildManagers has run.
        SceneObject* o = Object(name, position, &looseItems->transform());
        o->AddComponent<MeshRenderer>();
        o->AddComponent<BoxCollider>()->SetSize(glm::vec3(0.2f));
        o->AddComponent<RigidBody>()->SetMass(0.2f);
        T* item = o->AddComponent<T>();
        item->interactableName = shownName;
        return item;
    }

    // Turns the player (yaw) and the camera (pitch) to look at a point, as the mouse would.
    void LookAt(const glm::vec3& point) {
        // The eye sits straight above the body's origin, so turning the body does not move it and
        // one reading serves both angles. From (0, 1.7, 0) to (0.4, 1.2, 1.5) the difference is
        // (0.4, -0.5, 1.5), which gives a yaw of about 14.9 degrees and a pitch of about 17.9,
        // positive meaning down.
        const glm::vec3 eye = camera->transform().position();
        const glm::vec3 d = point - eye;
        const float yaw = glm::degrees(std::atan2(d.x, d.z));
        const float pitch = glm::degrees(std::atan2(-d.y, std::sqrt(d.x * d.x + d.z * d.z)));
        player->transform().SetLocalEulerAngles({0, yaw, 0});
        camera->transform().SetLocalEulerAngles({pitch, 0, 0});
    }

    void Step(int frames = 1) { sim.Step(frames); }
    // Adding a half rounds to the nearest frame instead of cutting off: 0.12 s is 6 frames even if
    // the float division lands just under 6.
    void Seconds(float seconds) { sim.Step(int(seconds / sim.options().frameSeconds + 0.5f)); }

  private:
    void BuildPlayer() {
        SceneObject* body = Object("Player", {0, 1.1f, 0});
        body->SetLayer(kPlayerLayer);
        mover = body->AddComponent<CharacterMover>();
        mover->SetRadius(0.3f);
        // Body, recoil holder, camera and hand form one chain, so yaw, roll and pitch each have
        // their own object and the hand follows all three.
        recoil = Object("Recoil", {0, 0, 0}, &body->transform());
        SceneObject* view = Object("Camera", {0, 0.6f, 0}, &recoil->transform());
        camera = view->AddComponent<Camera>();
        hand = Object("Hand", {0.2f, -0.2f, 0.6f}, &view->transform());
        // The body's origin is 1.1 above the floor, so this offset puts the step cube at y 0,
        // level with the floor and the metal strip.
        SceneObject* feet = Object("StepCube", {0, -1.1f, 0}, &body->transform());
        feet->transform().SetLocalScale({0.4f, 0.2f, 0.4f});
        steps = body->AddComponent<AudioSource>();
        steps->loop = true;

        player = body->AddComponent<PlayerController>();
        player->mainCamera = camera;
        player->recoilObj = recoil;
        player->grabHolder = hand;
        player->stepsAudio = steps;
        player->walkTile = tileClip;
        player->walkMetal = metalClip;
        player->stepCube = feet;
        // A looked-at object moves to the Highlight layer. If the mask left that layer out, the
        // ray would lose the object as soon as it was highlighted.
        player->interactableMask = LayerBit(Layer::Interactable) | LayerBit(Layer::Highlight);
        player->pointMask = player->interactableMask;
        // Shelves made by StaticBox stay on the default layer and so count as obstacles overhead,
        // while the player's own layer is left out.
        player->crouchLayerMask = LayerBit(Layer::Default);
        player->GizmosScale = {0.5f, 0.4f, 0.5f};
        // This mask holds the metal floor's layer, not the player's.
        player->playerMask = LayerBit(kMetalLayer);
    }

    void BuildScreens() {
        SceneObject* root = Object("Screens", {0, 0, 0});
        ui = root->AddComponent<UIController>();
        // Only the hover text and the hints: no menus, so no main-menu fade-in blocks the player.
        ui->SetEnabled(false);
        SceneObject* text = Object("HoverText", {0, 0, 0}, &root->transform());
        hoverText = text->AddComponent<Text>();
        crosshairFill = Object("CrosshairFill", {0, 0, 0}, &root->transform());
        dropHint = Object("DropHint", {0, 0, 0}, &root->transform());
        useHint = Object("UseHint", {0, 0, 0}, &root->transform());
        for (SceneObject* o : {text, crosshairFill, dropHint, useHint}) o->SetActive(false);
        ui->interactableInfoText = hoverText;
        ui->crosshairFill = crosshairFill;
        ui->crosshair = Object("Crosshair", {0, 0, 0}, &root->transform());
        ui->buttonsHint = dropHint;
        ui->useButton = useHint;
    }

    std::shared_ptr<const Template> SoundTemplate(const std::string& name, std::shared_ptr<AudioClip> clip) {
        // The lambda keeps its own shared_ptr to the clip. Every sound made from the template
        // therefore carries the same clip pointer, which is what OneShots compares.
        return std::make_shared<Template>(name, [clip](SceneObject& root) {
            auto* source = root.AddComponent<AudioSource>();
            source->clip = clip;
            source->volume = 0.8f;
            root.AddComponent<AudioObject>();
        });
    }

    void BuildManagers() {
        SceneObject* manager = Object("GameManager", {0, 0, 0});
        looseItems = Object("LooseItems", {0, 0, 0}, &manager->transform());
        manager->AddComponent<GameManager>()->currentGrabObjects = looseItems;
        audio = Object("Audio", {0, 0, 0})->AddComponent<AudioController>();
        audio->dropSound = SoundTemplate("Thud", thudClip);
        audio->grabObjectCombineSound = SoundTemplate("Click", clickClip);
    }
};

// The one-shot sounds alive now whose clip is `clip`.
inline std::vector<AudioSource*> OneShots(Scene& scene, const std::shared_ptr<AudioClip>& clip) {
    // Only root objects are searched, so a source on a child, or the player's clip under another
    // pointer, is not found. Objects already being destroyed can still be listed as roots and are
    // skipped.
    std::vector<AudioSource*> found;
    for (SceneObject* root : scene.roots())
        if (auto* source = root->GetComponent<AudioSource>();
            source && source->clip == clip && !root->destroying())
            found.push_back(source);
    return found;
}

}  // namespace ng::test
