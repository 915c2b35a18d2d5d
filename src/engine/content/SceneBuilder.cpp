/*
 * Turns parsed content values into scene objects in two passes. BuildObject walks a description
 * recursively, creating objects and recording their paths in byPath_, while fields that refer to
 * other objects wait in pending_; ResolveReferences then answers that queue. A template copy is
 * built by a nested SceneBuilder with its own paths and errors, which shares the object counter
 * and passes its errors up. objectPath_ and the field path say where an error belongs, so code
 * that moves them has to put them back. An error is collected and building goes on, so one run can
 * report many problems.
 */
#include "engine/content/SceneBuilder.h"

#include <algorithm>
#include <limits>

#include "engine/content/Registry.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace ng {

SceneBuilder::SceneBuilder(Scene& scene, std::string source)
    : scene_(scene), registry_(scene.engine().registry()), source_(std::move(source)) {}

// Adds the line even when the same text is already known; putting it into knownErrors_ as well
// lets a later AddErrors skip an identical one.
void SceneBuilder::Report(const ContentValue& at, const std::string& message) {
    std::string text = FormatContentError(source_, at.line, objectPath_, fieldPath(), message);
    knownErrors_.insert(text);
    errors_.push_back({at.line, std::move(text)});
}

// These lines carry no line number of this file, so they get the largest int and sort behind its
// own errors. Ten copies of one broken template bring the same text ten times, and it is listed
// once.
void SceneBuilder::AddErrors(const std::vector<std::string>& errors) {
    for (const std::string& e : errors)
        if (knownErrors_.insert(e).second) errors_.push_back({std::numeric_limits<int>::max(), e});
}

std::vector<std::string> SceneBuilder::errors() const {
    std::vector<FoundError> sorted = errors_;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const FoundError& a, const FoundError& b) { return a.line < b.line; });
    std::vector<std::string> texts;
    // Moves out of the local copy; errors_ stays whole and errors() can be asked again, as
    // BuildInstance and ResolveScenePaths do for one copy.
    for (FoundError& e : sorted) texts.push_back(std::move(e.text));
    return texts;
}

// The first object keeps the path, a second one only marks it ambiguous. Duplicates are therefore
// no error in themselves; Resolve complains when a reference uses such a path.
void SceneBuilder::RegisterPath(const std::string& path, SceneObject& object) {
    if (!byPath_.emplace(path, &object).second) ambiguousPaths_.insert(path);
}

void SceneBuilder::AddExisting(SceneObject& root) {
    RegisterSubtree(root.name(), root);
}

void SceneBuilder::RegisterSubtree(const std::string& rootPath, SceneObject& root) {
    // Depth first in hierarchy order, keeping each object's path alongside.
    std::vector<std::pair<SceneObject*, std::string>> stack{{&root, rootPath}};
    while (!stack.empty()) {
        // Copied out rather than referenced, because pop_back destroys the entry while its path is
        // still needed for the children.
        auto [object, path] = stack.back();
        stack.pop_back();
        RegisterPath(path, *object);
        const auto& children = object->transform().children();
        // Pushed in reverse so that the first child is popped first.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back({&(*it)->object(), path + "/" + (*it)->object().name()});
    }
}

// Settles the name and path, creates the object or template copy, registers it, applies its
// members and then builds the children. Returns null when the description is not an object or the
// file's object limit is passed; both exits come before objectPath_ is changed.
SceneObject* SceneBuilder::BuildObject(const ContentValue& description, Transform* parent,
                                       std::string_view fallbackName) {
    const std::string parentPath = objectPath_;
    if (!description.isObject()) {
        ReportNotAnObject(description, *this);
        return nullptr;
    }
    // Copies share this counter with the file that places them. The error is raised at exactly one
    // over the limit; later objects are refused silently, so the message appears once instead of
    // once per object.
    if (++*objectsBuilt_ > bounds::kObjectsPerFile) {
        if (*objectsBuilt_ == bounds::kObjectsPerFile + 1)
            Error(description, "builds more than " + std::to_string(bounds::kObjectsPerFile) +
                                   " objects (template copies included)");
        return nullptr;
    }
    // A copy of a template is named after it unless it says otherwise.
    const ContentValue* authored = description.Find("name");
    // A "name" that is present but not a string leaves the fallback in place without an error
    // here, since ReadObjectMember reports it. A bad "template" is reported likewise by
    // InstancedTemplate.
    const ContentValue* templateName = description.Find("template");
    std::string name(fallbackName);
    if (authored && authored->isString())
        name = authored->string;
    else if (!authored && templateName && templateName->isString())
        name = templateName->string;
    else if (!authored && !templateName && name.empty())
        Error(description, "an object needs a \"name\"");

    // Top-level objects of the file start the paths, wherever in the scene they are placed.
    const bool isRoot = depth_ == 0;
    const auto pathOf = [&](const std::string& n) { return isRoot ? n : parentPath + "/" + n; };
    // A provisional path, so that errors from InstancedTemplate already name this object. For {
    // "template": "Cup" } it is "Cup"; if the template's root is called "Mug", name and path
    // change to "Mug" below.
    objectPath_ = pathOf(name);
    std::shared_ptr<const Template> instanced = InstancedTemplate(description);
    if (instanced && !authored) name = TemplateRootName(*instanced);
    const std::string path = pathOf(name);
    // When the template is refused or its root could not be built, a plain object takes its place,
    // so this file's members, children and references still have something to attach to.
    SceneObject* object = instanced ? BuildInstance(*instanced, parent) : nullptr;
    if (!object) object = scene_.CreateObject(name, parent);
    object->SetName(name);
    if (isRoot) builtRoots_.push_back(object);
    // Makes the inside of the copy reachable from this file, as in "Kiosk/Cup/Handle". It must
    // happen before the children authored here are built: they register themselves, and a second
    // registration would make their paths ambiguous.
    if (instanced)
        RegisterSubtree(path, *object);
    else
        RegisterPath(path, *object);

    objectPath_ = path;
    // Filled in by ReadObjectMember and built after the loop, so the object's own components and
    // placement are in place before any child, whatever the order of the keys.
    const ContentValue* children = nullptr;
    for (const ContentMember& member : description.members)
        ReadObjectMember(member, *object, isRoot, children);
    // A depth above zero is what tells the nested calls that they build children and not top-level
    // objects.
    ++depth_;
    if (children)
        for (const ContentValue& child : children->items) {
            BuildObject(child, &object->transform());
            objectPath_ = path;
        }
    --depth_;
    objectPath_ = parentPath;
    return object;
}

// Applies one key of an object description. "children" is merely handed back through the reference
// parameter, and an error in one key does not stop the others from being read.
void SceneBuilder::ReadObjectMember(const ContentMember& member, SceneObject& object, bool isRoot,
                                    const ContentValue*& children) {
    const std::string& key = member.key;
    const ContentValue& v = member.value;
    if (key == "components") {
        // Errors inside name the component type rather than this key.
        if (!v.isArray()) {
            FieldScope field(*this, key);
            Error(v, "expected a list of components, found " + std::string(v.KindName()));
            return;
        }
        for (const ContentValue& entry : v.items) BuildComponent(entry, object);
        return;
    }
    // Builders of template copies never call AllowKeep, so "keep" on a template's root is refused
    // with the first message and on anything deeper with the second.
    if (key == "keep" && !(isRoot && keepAllowed_)) {
        FieldScope field(*this, key);
        Error(v, isRoot ? "only objects of scene files can be kept across loads"
                        : "only top-level objects can be kept across loads");
        return;
    }
    if (key == "template") return;  // built first, in BuildObject
    // A new key needs an entry here and a branch below: without the entry it is reported as
    // unknown, without the branch it is accepted and ignored.
    static const char* const known[] = {"name",     "layer", "active",   "position",
                                        "rotation", "scale", "children", "keep"};
    if (std::find(std::begin(known), std::end(known), key) == std::end(known)) {
        ReportUnknownField(v, key, *this);
        return;
    }

    FieldScope field(*this, key);
    // Success is judged by whether the error list has grown. With layer 32 the read succeeds, the
    // range check adds an error, and the second readOk() then keeps SetLayer from running.
    const std::size_t errorsBefore = errors_.size();
    const auto readOk = [&] { return errors_.size() == errorsBefore; };
    if (key == "name") {
        // Checks the kind and nothing more; BuildObject has already applied the name.
        if (!v.isString()) Error(v, "expected a string, found " + std::string(v.KindName()));
    } else if (key == "layer") {
        int layer = 0;
        ReadValue(v, layer, *this);
        if (readOk() && (layer < 0 || layer > 31))
            Error(v, "layers are 0..31, found " + std::to_string(layer));
        if (readOk()) object.SetLayer(layer);
    } else if (key == "active") {
        bool active = true;
        ReadValue(v, active, *this);
        if (readOk()) object.SetActive(active);
    } else if (key == "position") {
        // Placement keys act only when present, so a template copy keeps the position, rotation or
        // scale of the template's root for each key left out.
        glm::vec3 position(0.0f);
        ReadBounded(v, position, bounds::kPosition, *this);
        object.transform().SetLocalPosition(position);
    } else if (key == "rotation") {
        glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
        ReadBounded(v, rotation, bounds::kRotation, *this);
        object.transform().SetLocalRotation(rotation);
    } else if (key == "scale") {
        glm::vec3 scale(1.0f);
        ReadBounded(v, scale, bounds::kScale, *this);
        object.transform().SetLocalScale(scale);
    } else if (key == "children") {
        if (v.isArray())
            children = &v;
        else
            Error(v, "expected a list of objects, found " + std::string(v.KindName()));
    } else if (key == "keep") {
        bool keep = false;
        ReadValue(v, keep, *this);
        // Just noted here; BuildScene marks the roots as kept once the whole file has turned out
        // without errors.
        if (keep) keptRoots_.push_back(&object);
    }
}

// Null without an error means no template was asked for; null with an error means it was refused.
// BuildObject goes on with a plain object in both cases.
std::shared_ptr<const Template> SceneBuilder::InstancedTemplate(const ContentValue& description) {
    const ContentValue* name = description.Find("template");
    if (!name) return nullptr;
    FieldScope field(*this, "template");
    if (!name->isString()) {
        Error(*name, "expected a template name, found " + std::string(name->KindName()));
        return nullptr;
    }
    // instancing_ holds one entry per template copy around this object, so its size is the current
    // nesting depth.
    if (instancing_.size() >= std::size_t(bounds::kTemplateNesting)) {
        Error(*name, "copies of templates nest deeper than " + std::to_string(bounds::kTemplateNesting));
        return nullptr;
    }
    std::shared_ptr<const Template> found = LookUpTemplate(*name);
    // A template checked while it is being instanced would build itself without end.
    if (found && std::find(instancing_.begin(), instancing_.end(), found.get()) != instancing_.end()) {
        Error(*name, "the template \"" + name->string + "\" contains itself");
        return nullptr;
    }
    if (found && found->source().empty()) {
        Error(*name, "the template \"" + name->string + "\" is made in code and cannot be placed in a file");
        return nullptr;
    }
    return found;
}

// Gives an unnamed copy the name its template's root has, or the template's own name if the root
// has none, which matches the fallback BuildInstance passes on.
std::string SceneBuilder::TemplateRootName(const Template& source) {
    const ContentValue* name = source.root().Find("name");
    return name && name->isString() ? name->string : source.name();
}

SceneObject* SceneBuilder::BuildInstance(const Template& source, Transform* parent) {
    // The copy's paths and references are its own, as in a spawned copy; its errors were reported
    // when the template was checked.
    auto inner = std::make_unique<SceneBuilder>(scene_, source.source());
    // The list is copied, so it describes the chain of enclosing templates and not siblings: two
    // cups side by side are fine, while Cup within Tray within Cup finds Cup already listed and is
    // refused.
    inner->instancing_ = instancing_;
    inner->objectsBuilt_ = objectsBuilt_;
    inner->instancing_.push_back(&source);
    SceneObject* root = inner->BuildObject(source.root(), parent, source.name());
    inner->ResolveReferences();
    AddErrors(inner->errors());
    // Paths starting with "/" may still be open here; they are not errors yet and do not prevent
    // the mark.
    if (!inner->failed()) MarkTemplateChecked(source.name());
    if (!inner->openScenePaths_.empty() || !inner->openCopies_.empty())
        openCopies_.push_back(std::move(inner));
    return root;
}

// Attaches the component before reading its fields. A bad field is reported and the remaining ones
// are still read.
void SceneBuilder::BuildComponent(const ContentValue& entry, SceneObject& object) {
    if (!entry.isObject()) {
        ReportNotAnObject(entry, *this);
        return;
    }
    const ContentValue* typeName = entry.Find("type");
    if (!typeName || !typeName->isString()) {
        Error(typeName ? *typeName : entry, "a component needs a \"type\" name");
        return;
    }
    const ComponentType* type = registry_.Find(typeName->string);
    if (!type) {
        Error(*typeName, "unknown component type \"" + typeName->string + "\"");
        return;
    }
    // Puts the type name in front of the field names opened below, giving "Type.field" in
    // messages.
    FieldScope scope(*this, type->name);
    if (!type->factory) {
        Error(*typeName, "cannot be created (it is only a base for other types)");
        return;
    }
    Component* component = object.AttachComponent(type->factory());
    for (const ContentMember& member : entry.members) {
        if (member.key == "type") continue;
        if (member.key == "enabled") {
            FieldScope field(*this, member.key);
            bool enabled = true;
            ReadValue(member.value, enabled, *this);
            component->SetEnabled(enabled);
            continue;
        }
        const FieldBinding* binding = type->FindField(member.key);
        if (!binding) {
            ReportUnknownField(member.value, member.key, *this);
            continue;
        }
        FieldScope field(*this, member.key);
        binding->read(*component, member.value, *this);
    }
    // Runs after all fields have been read, but queued object references are not assigned until
    // ResolveReferences, so a check cannot count on them.
    type->Check(*component, entry, *this);
}

// A null path is assigned at once, while a string has to wait because its target may come later in
// the file. For any other kind `assign` is never called.
void SceneBuilder::ResolveObject(const ContentValue& path, std::function<void(SceneObject*)> assign) {
    if (path.isNull()) {
        assign(nullptr);
        return;
    }
    if (!path.isString()) {
        Error(path, "expected an object path, found " + std::string(path.KindName()));
        return;
    }
    // Holds a pointer into the parsed document, which must outlive the resolving. The object and
    // field paths are copied because both will have moved on by then.
    pending_.push_back({&path, std::move(assign), objectPath_, fieldPath()});
}

// Moves the builder back to the place that asked, so the error names that field; ResolveReferences
// restores the paths afterwards.
void SceneBuilder::Resolve(PendingReference& ref, SceneObject* found, bool ambiguous,
                           const std::string& where) {
    objectPath_ = ref.objectPath;
    RestoreFieldPath(ref.fieldPath);
    const std::string& path = ref.path->string;
    // Tested first, because an ambiguous path also comes with a found object, the first one
    // registered.
    if (ambiguous)
        Error(*ref.path, "\"" + path + "\" names more than one object");
    else if (!found)
        Error(*ref.path, "no object \"" + path + "\" in " + where);
    else
        ref.assign(found);
}

// Answers plain paths from byPath_ and sets those starting with "/" aside. With kLeaveOpen these
// stay in openScenePaths_, which makes BuildInstance hold on to the builder.
void SceneBuilder::ResolveReferences() {
    const std::string objectPath = objectPath_;
    for (PendingReference& ref : pending_) {
        if (ref.path->string.starts_with('/')) {
            openScenePaths_.push_back(std::move(ref));
            continue;
        }
        const auto found = byPath_.find(ref.path->string);
        Resolve(ref, found == byPath_.end() ? nullptr : found->second,
                ambiguousPaths_.contains(ref.path->string), "this file");
    }
    pending_.clear();
    if (scenePaths_ == ScenePaths::kThisFile) {
        ResolveScenePaths(
            [this](std::string_view path, bool& ambiguous) -> SceneObject* {
                // Copies placed in this file are asked through the same function, so their "/"
                // paths are answered from this file's objects rather than from their own.
                ambiguous = ambiguousPaths_.contains(path);
                const auto found = byPath_.find(path);
                return found == byPath_.end() ? nullptr : found->second;
            },
            source_);
    } else if (scenePaths_ == ScenePaths::kLiveScene) {
        ResolveScenePaths(
            [this](std::string_view path, bool&) -> SceneObject* {
                if (path.find('/') != std::string_view::npos) return scene_.Find(path);
                // A root alone: Find would take any object of that name.
                for (SceneObject* root : scene_.roots())
                    if (root->name() == path && !root->destroying()) return root;
                return nullptr;
            },
            "the scene");
    }
    // LookUpTemplate postponed this check. A template named by several fields is asked for again
    // each time, and AddErrors drops the repeated lines.
    for (const std::string& name : namedTemplates_) AddErrors(FindTemplateFile(scene_, name).errors);
    namedTemplates_.clear();
    objectPath_ = objectPath;
    RestoreFieldPath({});
}

void SceneBuilder::ResolveScenePaths(const std::function<SceneObject*(std::string_view, bool&)>& find,
                                     const std::string& where) {
    for (PendingReference& ref : openScenePaths_) {
        bool ambiguous = false;
        // "/Kiosk/Lamp" is looked up as "Kiosk/Lamp". A lone "/" leaves nothing to look up and is
        // reported as not found.
        const std::string_view path = std::string_view(ref.path->string).substr(1);
        SceneObject* found = path.empty() ? nullptr : find(path, ambiguous);
        Resolve(ref, found, ambiguous, where);
    }
    openScenePaths_.clear();
    for (const std::unique_ptr<SceneBuilder>& copy : openCopies_) {
        // Recurses through copies within copies, each reporting with its own file and lines. The
        // errors taken over next include ones already passed on, which AddErrors skips.
        copy->ResolveScenePaths(find, where);
        AddErrors(copy->errors());
    }
    openCopies_.clear();
}

std::shared_ptr<const Template> SceneBuilder::FindTemplate(const ContentValue& name) {
    std::shared_ptr<const Template> found = LookUpTemplate(name);
    if (found) namedTemplates_.push_back(found->name());
    return found;
}

// Reads the string without testing the kind of value, so callers must have done that, as
// InstancedTemplate does.
std::shared_ptr<const Template> SceneBuilder::LookUpTemplate(const ContentValue& name) {
    TemplateLookup lookup = FindTemplateFile(scene_, name.string, TemplateCheck::Later);
    if (lookup.missing)
        Error(name, "unknown template \"" + name.string + "\"");
    else
        AddErrors(lookup.errors);
    return lookup.found;
}

// Removes the roots in reverse order of building and drops everything that points at them. Objects
// added through AddExisting are not among builtRoots_ and stay in the scene; the errors stay too,
// since BuildScene reads them afterwards.
void SceneBuilder::Discard() {
    for (auto it = builtRoots_.rbegin(); it != builtRoots_.rend(); ++it) scene_.DestroyImmediately(*it);
    builtRoots_.clear();
    keptRoots_.clear();
    byPath_.clear();
    pending_.clear();
    openScenePaths_.clear();
    openCopies_.clear();
}

}  // namespace ng
