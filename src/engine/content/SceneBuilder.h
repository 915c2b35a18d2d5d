#pragma once
// Builds authored object trees (scene files and templates) into a scene: objects, their
// components and fields first, references once every object of the file exists. Every problem
// becomes one line "file:line: object/path: Type.field: what"; the caller decides whether the
// result is kept (and activated) or discarded.
//
// A path that starts with "/" names an object from the scene's roots rather than from the file's
// own: a template's way to reach the scene it is placed in ("/Kiosk/CounterLamp/Light"). Inside a
// template such paths stay open until the copy lands somewhere they can be answered: the scene
// file that places it (checked against that file's objects, so a broken path is an error at load)
// or the live scene it is spawned into.
//
// Used by the scene loader and by templates; game code goes through those.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentRead.h"
#include "engine/content/Template.h"

namespace ng {

class Scene;
class SceneObject;
class Template;
class Transform;

class SceneBuilder final : public LoadContext {
  public:
    // `source` names the file in messages ("scenes/kiosk.json").
    SceneBuilder(Scene& scene, std::string source);

    // One authored object and its subtree, as a root or under `parent`. The object exists even
    // when its description had errors, so references to it still resolve and report nothing
    // extra. `fallbackName` names an object that has none (a template's root).
    SceneObject* BuildObject(const ContentValue& description, Transform* parent,
                             std::string_view fallbackName = {});
    // Paths into an object that already lives in the scene (kept across loads) resolve as well.
    void AddExisting(SceneObject& root);
    // Roots of scene files may say "keep": true.
    void AllowKeep() { keepAllowed_ = true; }

    // Where paths from the scene's roots are answered; by default they are left open (a template
    // checked on its own) or handed to the file that places the copy.
    enum class ScenePaths { kLeaveOpen, kThisFile, kLiveScene };
    void ResolveScenePathsIn(ScenePaths where) { scenePaths_ = where; }

    // Resolves the references asked for while building and checks the templates named in fields
    // (those placed were checked by their copies); call once, after the last BuildObject.
    void ResolveReferences();
    // Removes every object built (they never ran a hook).
    void Discard();

    // Errors found elsewhere (a template's) join this list once each.
    void AddErrors(const std::vector<std::string>& errors);

    // In file order; errors of other files (templates) after this file's own.
    std::vector<std::string> errors() const;
    bool failed() const { return !errors_.empty(); }
    const std::vector<SceneObject*>& builtRoots() const { return builtRoots_; }
    const std::vector<SceneObject*>& keptRoots() const { return keptRoots_; }
    const std::string& source() const { return source_; }

    void ResolveObject(const ContentValue& path, std::function<void(SceneObject*)> assign) override;
    std::shared_ptr<const Template> FindTemplate(const ContentValue& name) override;
    const TypeRegistry& registry() const override { return registry_; }

  private:
    void Report(const ContentValue& at, const std::string& message) override;

    struct PendingReference {
        const ContentValue* path;
        std::function<void(SceneObject*)> assign;
        std::string objectPath;
        std::string fieldPath;
    };

    void ReadObjectMember(const ContentMember& member, SceneObject& object, bool isRoot,
                          const ContentValue*& children);
    void BuildComponent(const ContentValue& entry, SceneObject& object);
    void RegisterPath(const std::string& path, SceneObject& object);
    void RegisterSubtree(const std::string& rootPath, SceneObject& root);
    // An object may be a copy of a template ("template": "Cup"), with its own name, placement,
    // extra components and extra children on top.
    std::shared_ptr<const Template> InstancedTemplate(const ContentValue& description);
    // The template named, its reading errors reported here; not checked yet (a copy placed checks
    // it, and ResolveReferences checks those named in fields).
    std::shared_ptr<const Template> LookUpTemplate(const ContentValue& name);
    static std::string TemplateRootName(const Template& source);
    SceneObject* BuildInstance(const Template& source, Transform* parent);
    void Resolve(PendingReference& ref, SceneObject* found, bool ambiguous, const std::string& where);
    // Answers the paths from the scene's roots, this builder's and those of the copies it placed.
    void ResolveScenePaths(const std::function<SceneObject*(std::string_view, bool&)>& find,
                           const std::string& where);

    Scene& scene_;
    const TypeRegistry& registry_;
    std::string source_;
    std::string objectPath_;  // the object being read, for messages
    bool keepAllowed_ = false;
    int depth_ = 0;  // of the object being built, within the file
    struct FoundError {
        int line;
        std::string text;
    };
    std::vector<FoundError> errors_;
    std::set<std::string> knownErrors_;
    std::vector<SceneObject*> builtRoots_;
    std::vector<SceneObject*> keptRoots_;
    std::map<std::string, SceneObject*, std::less<>> byPath_;
    std::set<std::string, std::less<>> ambiguousPaths_;
    std::vector<PendingReference> pending_;
    ScenePaths scenePaths_ = ScenePaths::kLeaveOpen;
    std::vector<PendingReference> openScenePaths_;
    // Copies of templates whose paths into the scene are still open; kept, because the open
    // references report through their own builder (its file, its lines).
    std::vector<std::unique_ptr<SceneBuilder>> openCopies_;
    std::vector<const Template*> instancing_;  // the templates whose copies are being built
    // Templates named in fields, checked once the file is built unless a copy placed checked them.
    std::vector<std::string> namedTemplates_;
    // Objects built for the file, template copies included; copies count into their file's.
    std::shared_ptr<int> objectsBuilt_ = std::make_shared<int>(0);
};

}  // namespace ng
