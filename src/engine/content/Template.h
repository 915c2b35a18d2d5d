#pragma once
// Templates: authored object trees copied into the scene on demand (customers, items taken
// from packages, one-shot sounds). Authored ones live in content/templates/<name>.json, one
// object at the top, in the same form as a scene file's objects; inside a template, object paths
// start with the template root's name. Tests and code can also make templates from a function.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/content/ContentValue.h"

namespace ng {

class Scene;
class SceneObject;
class Transform;

class Template {
  public:
    // Fills the freshly created root (components, their fields, children). No hook runs until
    // the whole copy is built and placed.
    using Build = std::function<void(SceneObject& root)>;
    Template(std::string name, Build build) : name_(std::move(name)), build_(std::move(build)) {}
    // An authored template: the object description `root` of the file `source`.
    Template(std::string name, std::string source, ContentValue root)
        : name_(std::move(name)), source_(std::move(source)), root_(std::move(root)) {}

    const std::string& name() const { return name_; }
    const std::string& source() const { return source_; }  // empty for a template made in code
    const ContentValue& root() const { return root_; }     // the authored description

  private:
    friend SceneObject* Spawn(const Template&, glm::vec3, glm::quat, Transform*);

    std::string name_;
    std::string source_;
    ContentValue root_;
    Build build_;
};

// Copies the template into the scene at a world position and rotation, under `parent` when given
// (into the parent's scene, else the current engine's), and runs the copy's creation and
// activation hooks. Returns the copy's root; null (with the errors logged) when it cannot be built.
SceneObject* Spawn(const Template& source, glm::vec3 position, glm::quat rotation,
                   Transform* parent = nullptr);

// content/templates/<name>.json, read once; later calls answer from the cache. `missing` tells a
// template that does not exist from a broken one, whose errors come with it. A template is
// checked once, by building it into `scene` without any hook running and removing it again.
// `Later` leaves that to the caller, so that a scene load does not build a template twice: a
// file that places a template checks it by the placing build, and one that names it in a field
// asks again once the file is built, when a copy it placed may have checked it already.
struct TemplateLookup {
    std::shared_ptr<const Template> found;
    bool missing = false;
    std::vector<std::string> errors;
};
enum class TemplateCheck { Now, Later };
TemplateLookup FindTemplateFile(Scene& scene, const std::string& name,
                                TemplateCheck check = TemplateCheck::Now);

// A copy of the template built into a file without an error checked it as the check build would.
void MarkTemplateChecked(const std::string& name);

// The same for code, checked in the current engine's scene; the errors are logged.
std::shared_ptr<const Template> LoadTemplate(const std::string& name);

// Forgets every loaded template (content changed on disk, tests).
void ClearTemplateCache();

}  // namespace ng
