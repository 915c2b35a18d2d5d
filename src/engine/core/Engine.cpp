/*
 * Advances the clock, runs scene, sequences and modules through the stages of a frame, and swaps
 * scenes when the frame is over. A load request is only noted while the frame runs; at its end the
 * scene is checked, the old one unloaded and the new one built. Modules are called in a separate
 * pass per stage, so one stage is finished across them before the next begins. The clock is shared
 * by all of this, and physics steps replace its delta for their duration.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Log.h"

namespace ng {

Engine* Engine::current_ = nullptr;

Engine::Engine(TypeRegistry& registry)
    : registry_(registry), sequences_(clock_), scene_(std::make_unique<Scene>(*this)) {
    // Set last, so code run by the scene's constructor cannot reach this engine through current()
    // yet.
    current_ = this;
}

Engine::~Engine() {
    // Sequences end while the components they run on still exist, and the scene goes before the
    // modules, so services are still there while its objects are torn down.
    sequences_.StopEverything();
    scene_.reset();
    modules_.clear();
    // An engine created later may have taken this place; then it is left alone.
    if (current_ == this) current_ = nullptr;
}

Engine& Engine::current() {
    assert(current_ && "no engine exists");
    return *current_;
}

bool Engine::exists() {
    return current_ != nullptr;
}

void Engine::RunFrame(float realSeconds) {
    FrameClock& c = clock_;
    c.frameCount += 1;
    // The cap applies to real time, before scaling: a stall of 0.25 s counts as 0.1 s, and at a
    // time scale of 2 deltaTime becomes 0.2. A negative input counts as 0.
    c.unscaledDeltaTime = std::clamp(realSeconds, 0.0f, c.maximumDeltaTime);
    c.deltaTime = c.unscaledDeltaTime * c.timeScale;
    c.unscaledTime += c.unscaledDeltaTime;
    c.time += c.deltaTime;

    for (auto& m : modules_) m->BeginFrame();
    scene_->RunPendingStarts();
    RunPhysicsSteps();
    scene_->RunFrameTicks();
    sequences_.ResumeDue();
    for (auto& m : modules_) m->Animate(c.deltaTime);
    scene_->RunLookAtPass();
    for (auto& m : modules_) m->AfterLookAt();
    for (auto& m : modules_) m->Render();
    sequences_.ResumeEndOfFrame();
    scene_->ProcessDestroys(c.time);
    for (auto& m : modules_) m->EndFrame();

    if (loadPending_) {
        // Cleared before loading, so a request made during the load stays pending for the end of
        // the next frame.
        loadPending_ = false;
        LoadSceneNow(pendingLoad_);
    }
}

void Engine::RunPhysicsSteps() {
    FrameClock& c = clock_;
    // Time short of a full step carries over: with a 0.02 step, a frame of 0.05 runs two steps and
    // leaves 0.01 for the next.
    c.physicsAccumulator += c.deltaTime;
    const float frameDelta = c.deltaTime;
    c.deltaTime = c.fixedDeltaTime;
    c.inPhysicsTick = true;
    // The frame delta is already capped by maximumDeltaTime, which bounds the steps per frame.
    while (c.physicsAccumulator >= c.fixedDeltaTime && c.fixedDeltaTime > 0.0f) {
        c.physicsAccumulator -= c.fixedDeltaTime;
        scene_->RunPhysicsTicks();
        for (auto& m : modules_) m->PhysicsStep(c.fixedDeltaTime);
    }
    c.inPhysicsTick = false;
    c.deltaTime = frameDelta;
}

void Engine::SetSceneLoader(SceneLoader loader, std::vector<std::string> sceneList, SceneLoader check) {
    loader_ = std::move(loader);
    check_ = std::move(check);
    sceneList_ = std::move(sceneList);
}

void Engine::LoadScene(const std::string& name) {
    // The last request in a frame wins, as each one replaces the name before it.
    pendingLoad_ = name;
    loadPending_ = true;
}

void Engine::LoadScene(int index) {
    if (index < 0 || index >= int(sceneList_.size())) {
        Log::Error("No scene at index " + std::to_string(index) + ".");
        return;
    }
    LoadScene(sceneList_[index]);
}

void Engine::UnloadScene() {
    for (auto& m : modules_) m->SceneUnloading();
    // Every running sequence and pending delayed call ends, kept objects' included.
    sequences_.StopEverything();
    scene_->Clear();
}

bool Engine::LoadSceneNow(const std::string& name) {
    if (!loader_) {
        Log::Error("No scene loader is installed.");
        return false;
    }
    const bool running = !activeScene_.empty() || !scene_->roots().empty();
    // This must come before UnloadScene, which cannot be undone.
    if (check_ && running && !check_(*scene_, name)) {
        Log::Error("The scene '" + name + "' cannot be loaded" +
                   (activeScene_.empty() ? "." : "; '" + activeScene_ + "' goes on."));
        return false;
    }
    UnloadScene();
    // Set before the loader runs, so code called during the build already reads the new name from
    // activeScene().
    activeScene_ = name;
    if (!loader_(*scene_, name)) {
        // An unchecked load that fails leaves the empty scene it started from.
        if (!running) {
            activeScene_.clear();
            Log::Error("The scene '" + name + "' cannot be loaded.");
        }
        return false;
    }
    for (auto& m : modules_) m->SceneLoaded();
    return true;
}

}  // namespace ng
