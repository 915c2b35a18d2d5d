#pragma once
// A service that takes part in the frame loop (physics, animation, renderer, audio, input,
// preferences). Every hook is optional; modules run in the order they were added.
namespace ng {

class EngineModule {
  public:
    virtual ~EngineModule() = default;
    virtual void BeginFrame() {}               // input states change here, between frames
    virtual void PhysicsStep(float /*dt*/) {}  // after the component physics ticks of one step
    virtual void Animate(float /*dt*/) {}      // before the look-at pass
    virtual void AfterLookAt() {}              // look-at targets set by components are applied here
    virtual void Render() {}
    virtual void EndFrame() {}        // after deferred destroys
    virtual void SceneUnloading() {}  // before a scene's objects are destroyed
    virtual void SceneLoaded() {}     // after a scene was built and activated
};

}  // namespace ng
