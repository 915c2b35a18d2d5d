#pragma once
// Scene files: content/scenes/<name>.json, JSON with comments:
//
//   {
//     "objects": [
//       { "name": "Kiosk", "layer": 0, "active": true,
//         "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],   // rotation in degrees
//         "components": [ { "type": "GrillController", "cookSpeed": 1.5, "grill": "Kiosk/Counter/Grill" } ],
//         "children": [ ... ] },
//       { "name": "AdvertManager", "keep": true, ... }   // kept across loads; built once
//     ]
//   }
//
// References are object paths within the same file, from a top-level object. A broken file is
// refused as a whole: nothing of it stays in the scene, and every error is logged on its own
// line naming file, line and object path.
//
// content/scenes/list.json names the scenes in build order: { "scenes": ["kiosk", ...] }.
#include <string>
#include <string_view>
#include <vector>

namespace ng {

class Engine;
class Scene;

// Builds the scene file into `scene` and activates it. Errors are logged and, when asked, handed
// back; false when there was any.
bool LoadSceneFile(Scene& scene, const std::string& name, std::vector<std::string>* errors = nullptr);
// The same for scene text that is not in a file (tests, generated scenes); `source` names it.
bool LoadSceneText(Scene& scene, std::string_view text, std::string_view source,
                   std::vector<std::string>* errors = nullptr);
// Builds and checks the scene file without running any hook, then removes it again. Nothing is
// logged; the errors come back.
bool CheckSceneFile(Scene& scene, const std::string& name, std::vector<std::string>& errors);

// The scene names of content/scenes/list.json; problems land in `errors`.
std::vector<std::string> ReadSceneList(std::vector<std::string>& errors);

// Starts reading ahead, on a worker thread, the files that loading the scene `name` reads: its
// own file first, then the templates and the assets its objects can name. Until
// Resources::StopReadingAhead the load takes them from there, parsed (Resources::ReadContent).
void ReadSceneAhead(const std::string& name);

// Makes the engine load scenes from content: LoadScene(name), LoadScene(index into the list) and
// ReloadScene all build scene files.
void InstallContentLoader(Engine& engine);

}  // namespace ng
