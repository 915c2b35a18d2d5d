#pragma once
// The assets a scene names, loaded into the resource cache on a worker thread while the window
// opens: meshes, materials (with their shaders and textures), sound clips (whose synthesis then
// starts at once), mixers and volume profiles need no window, and the scene load that follows
// finds them cached instead of building them one after another after the window is up.
//
// The worker walks the scene file and the templates it places ("template": NAME, recursively) for
// content paths by their folder ("meshes/...", "materials/...", "sounds/...", "audio/...",
// "volumes/...", "textures/...") and loads each as the asset its folder holds. It reports nothing:
// a failure stays in the cache with its message for the scene load to report where the path is
// written. A path in some other field is merely loaded in vain.
//
// The cache and the shader property names are not locked, so nothing else may load content while
// the worker runs: start it once the types are registered, and Wait() before anything else reads
// content.
#include <string>
#include <thread>

namespace ng {

class ContentPreload {
  public:
    explicit ContentPreload(std::string scene);
    ~ContentPreload();  // waits
    ContentPreload(const ContentPreload&) = delete;
    ContentPreload& operator=(const ContentPreload&) = delete;

    void Wait();

  private:
    std::thread worker_;
};

// What the worker does, on the calling thread: the scene's assets into the resource cache.
void PreloadSceneAssets(const std::string& scene);

}  // namespace ng
