#pragma once
// The frame loop. One frame:
//   pending starts -> physics ticks for the elapsed fixed steps (each: component physics ticks,
//   the simulation step, contact calls) -> frame ticks -> timed sequences and delayed calls due
//   -> animation, look-at pass, look-at application -> render -> end-of-frame sequences -> deferred destroys,
//   module end-of-frame work (preferences are written here) and scene loads.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Scene.h"
#include "engine/core/SequenceScheduler.h"

namespace ng {

class TypeRegistry;

class Engine {
  public:
    explicit Engine(TypeRegistry& registry);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this process (tests create one at a time).
    static Engine& current();
    static bool exists();

    TypeRegistry& registry() const { return registry_; }
    Scene& scene() { return *scene_; }
    SequenceScheduler& sequences() { return sequences_; }
    FrameClock& clock() { return clock_; }
    const FrameClock& clock() const { return clock_; }

    // Services (physics, renderer, audio, input, ...) plug in as modules, called in the order added.
    template <class M>
    M* Find() const {
        for (const auto& m : modules_)
            if (auto* found = dynamic_cast<M*>(m.get())) return found;
        return nullptr;
    }
    template <class M, class... Args>
    M& AddModule(Args&&... args) {
        auto module = std::make_unique<M>(std::forward<Args>(args)...);
        M& ref = *module;
        modules_.push_back(std::move(module));
        return ref;
    }

    // Runs one frame in which `realSeconds` of real time passed.
    void RunFrame(float realSeconds);

    // Scene loading: the loader builds the named scene (or index into the scene list) into the
    // scene and reports success. Requests take effect at the end of the frame. The check, when
    // there is one, tries the scene without keeping anything or running any hook (logging why
    // it fails), so that a scene that cannot load leaves the running one as it is. With nothing
    // running yet (the first load into an empty scene) there is nothing to keep, and the scene
    // is built once, without the check.
    using SceneLoader = std::function<bool(Scene& scene, const std::string& name)>;
    void SetSceneLoader(SceneLoader loader, std::vector<std::string> sceneList, SceneLoader check = {});
    void LoadScene(const std::string& name);
    void LoadScene(int index);
    void ReloadScene() { LoadScene(activeScene_); }
    // Loads at once (start-up and tests); false when the check or the loader refused the scene.
    bool LoadSceneNow(const std::string& name);
    const std::string& activeScene() const { return activeScene_; }
    const std::vector<std::string>& sceneList() const { return sceneList_; }

    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Honoured by the app layer's frame limiter and window.
    int targetFrameRate = -1;  // -1: no limit beyond vertical sync
    bool vSync = true;

  private:
    void RunPhysicsSteps();
    void UnloadScene();

    static Engine* current_;
    TypeRegistry& registry_;
    FrameClock clock_;
    SequenceScheduler sequences_;
    std::vector<std::unique_ptr<EngineModule>> modules_;
    std::unique_ptr<Scene> scene_;
    SceneLoader loader_;
    SceneLoader check_;
    std::vector<std::string> sceneList_;
    std::string activeScene_;
    std::string pendingLoad_;
    bool loadPending_ = false;
    bool quitRequested_ = false;
};

// Shortcuts for components: the current engine's clock.
struct Time {
    static float deltaTime() { return Engine::current().clock().deltaTime; }
    static float unscaledDeltaTime() { return Engine::current().clock().unscaledDeltaTime; }
    static float time() { return Engine::current().clock().time; }
    static float unscaledTime() { return Engine::current().clock().unscaledTime; }
    static float fixedDeltaTime() { return Engine::current().clock().fixedDeltaTime; }
    static float timeScale() { return Engine::current().clock().timeScale; }
    static void SetTimeScale(float scale) { Engine::current().clock().timeScale = scale; }
    static long frameCount() { return Engine::current().clock().frameCount; }
};

}  // namespace ng
