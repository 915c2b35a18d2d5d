/*
 * Loads, checks and lists scene files. Loading and checking both parse a document and pass it to
 * BuildScene, which builds the objects through a SceneBuilder and either activates them or removes
 * them again. Errors gather in a vector: the load functions log them, while CheckSceneFile and
 * ReadSceneList return them to the caller. InstallContentLoader connects all this to the engine.
 */
#include "engine/content/SceneLoader.h"

#include "engine/content/Resources.h"
#include "engine/content/SceneBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace ng {
namespace {

// "kiosk" becomes "scenes/kiosk.json", which serves both as the path to read and as the file name
// in messages.
std::string ScenePath(const std::string& name) {
    return "scenes/" + name + ".json";
}

// A top-level object marked "keep" that survived the previous load is not built again.
SceneObject* SurvivingKeptRoot(const Scene& scene, const ContentValue& description) {
    const ContentValue* keep = description.Find("keep");
    const ContentValue* name = description.Find("name");
    // A malformed "keep" or "name" counts as no match, so the description goes to BuildObject,
    // which reports what is wrong with it.
    if (!keep || !keep->isBool() || !keep->boolean || !name || !name->isString()) return nullptr;
    for (SceneObject* root : scene.roots())
        if (root->keptAcrossLoads() && !root->destroying() && root->name() == name->string) return root;
    return nullptr;
}

// Builds the scene document; with `activate` the result stays and comes alive, otherwise (or on
// any error) it is removed again.
bool BuildScene(Scene& scene, const ContentValue& document, std::string_view source, bool activate,
                std::vector<std::string>& errors) {
    // The builder outlives the block below because its errors and root lists are needed after the
    // build scope has closed.
    SceneBuilder builder(scene, std::string(source));
    builder.AllowKeep();
    builder.ResolveScenePathsIn(SceneBuilder::ScenePaths::kThisFile);
    {
        Scene::BuildScope building(scene);
        const ContentValue* objects = nullptr;
        if (!document.isObject()) {
            builder.Error(document, "a scene file holds an object with \"objects\"");
        } else {
            // An unknown key is reported without ending the loop, so the objects are still built
            // and their errors show up in the same run.
            for (const ContentMember& m : document.members)
                if (m.key == "objects")
                    objects = &m.value;
                else
                    ReportUnknownField(m.value, m.key, builder);
            if (!objects) builder.Error(document, "a scene file needs \"objects\"");
        }
        if (objects && !objects->isArray()) {
            FieldScope field(builder, "objects");
            builder.Error(*objects, "expected a list of objects, found " + std::string(objects->KindName()));
        } else if (objects) {
            for (const ContentValue& description : objects->items) {
                // The survivor's description is not read again. Registering its subtree lets
                // references from new objects reach it, and as it is not among the built roots it
                // is neither activated again nor discarded.
                if (SceneObject* kept = SurvivingKeptRoot(scene, description))
                    builder.AddExisting(*kept);
                else
                    builder.BuildObject(description, nullptr);
            }
        }
        // Has to follow the last object, since a reference may point forward in the file, and
        // precede the test for failure, since a broken reference fails the scene as well.
        builder.ResolveReferences();
        if (!activate || builder.failed()) builder.Discard();
    }
    const std::vector<std::string> found = builder.errors();
    errors.insert(errors.end(), found.begin(), found.end());
    // A check that found nothing wrong returns true here although its objects are already gone.
    if (!activate || builder.failed()) return !builder.failed();

    // Reached only without errors, so a refused file marks nothing as kept. The marks are set
    // before the new roots are activated.
    for (SceneObject* root : builder.keptRoots()) scene.KeepAcrossLoads(root);
    scene.Activate(builder.builtRoots());
    return true;
}

// Logs what a load found wrong and hands it on; `loaded` passes through.
bool LogErrors(bool loaded, const std::vector<std::string>& found, std::vector<std::string>* errors) {
    for (const std::string& e : found) Log::Error(e);
    if (errors) errors->insert(errors->end(), found.begin(), found.end());
    return loaded;
}

}  // namespace

bool LoadSceneText(Scene& scene, std::string_view text, std::string_view source,
                   std::vector<std::string>* errors) {
    ContentValue document;
    std::string error;
    std::vector<std::string> found;
    // A text that does not parse yields this one error, and the scene is not touched.
    if (!ParseContentDocument(text, source, document, error)) {
        found.push_back(error);
        return LogErrors(false, found, errors);
    }
    const bool loaded = BuildScene(scene, document, source, true, found);
    return LogErrors(loaded, found, errors);
}

bool LoadSceneFile(Scene& scene, const std::string& name, std::vector<std::string>* errors) {
    ContentValue document;
    std::string error;
    const FileRead read = Resources::ReadContent(ScenePath(name), document, error);
    // Logged with the scene's name in front, while the caller's list receives the bare error. A
    // file that was read but is malformed takes the same way as build errors below.
    if (read == FileRead::Unreadable) {
        Log::Error("No scene \"" + name + "\": " + error);
        if (errors) errors->push_back(error);
        return false;
    }
    std::vector<std::string> found;
    if (read == FileRead::Malformed) {
        found.push_back(error);
        return LogErrors(false, found, errors);
    }
    const bool loaded = BuildScene(scene, document, ScenePath(name), true, found);
    return LogErrors(loaded, found, errors);
}

// Unreadable and malformed files are treated alike here: one error is added and nothing is built.
bool CheckSceneFile(Scene& scene, const std::string& name, std::vector<std::string>& errors) {
    ContentValue document;
    std::string error;
    if (Resources::ReadContent(ScenePath(name), document, error) != FileRead::Parsed) {
        errors.push_back(error);
        return false;
    }
    return BuildScene(scene, document, ScenePath(name), false, errors);
}

// Returns whatever names were read even when there are errors, so the caller has to look at
// `errors` to learn of problems.
std::vector<std::string> ReadSceneList(std::vector<std::string>& errors) {
    struct SceneList {
        std::vector<std::string> scenes;
        static void Describe(RecordFields<SceneList>& f) {
            f("scenes", &SceneList::scenes, bounds::kSceneCount);
            // A missing file is reported but keeps its place, so the indices of the others hold.
            f.Checked([](const SceneList& list, const ContentValue& v, LoadContext& ctx) {
                const ContentValue& names = MemberOrSelf(v, "scenes");
                FieldScope field(ctx, "scenes");
                // Bounded by both lengths, because the names that were read and the values in the
                // document are separate lists; the value supplies the line for the error.
                for (std::size_t i = 0; i < list.scenes.size() && i < names.items.size(); ++i) {
                    std::filesystem::path ignored;
                    std::string error;
                    if (Resources::Locate(ScenePath(list.scenes[i]), ignored, error)) continue;
                    // Adds the item to the field path, so a missing second scene is reported at
                    // index 1 of "scenes".
                    FieldScope item(ctx, ItemName(i));
                    ctx.Error(names.items[i], error);
                }
            });
        }
    };
    SceneList list;
    Resources::ReadRecord("scenes/list.json", list, errors);
    return list.scenes;
}

void ReadSceneAhead(const std::string& name) {
    // The path is captured by value because the function may run on the worker thread after `name`
    // is gone. Listing the folders inside it keeps that work off the calling thread too.
    Resources::ReadAhead([scene = ScenePath(name)] {
        std::vector<std::string> files{scene};
        // Templates first: they are most of what a scene load parses.
        for (const char* folder :
             {"templates", "materials", "meshes", "textures", "volumes", "animations", "sounds", "audio"}) {
            // Takes every .json file of the folder, as the scene has not been parsed at this point
            // and what it names is not known.
            std::vector<std::string> found = Resources::List(folder, ".json");
            files.insert(files.end(), found.begin(), found.end());
        }
        return files;
    });
}

// Problems in the scene list are logged and do not stop the installation; the engine gets the
// names that could be read.
void InstallContentLoader(Engine& engine) {
    std::vector<std::string> errors;
    std::vector<std::string> scenes = ReadSceneList(errors);
    for (const std::string& e : errors) Log::Error(e);
    // CheckSceneFile logs nothing itself, so this wrapper does it and passes on just the result.
    const auto check = [](Scene& scene, const std::string& name) {
        std::vector<std::string> found;
        const bool loads = CheckSceneFile(scene, name, found);
        for (const std::string& e : found) Log::Error(e);
        return loads;
    };
    // LoadSceneFile already logs its errors, so the optional error list is left out here.
    engine.SetSceneLoader([](Scene& scene, const std::string& name) { return LoadSceneFile(scene, name); },
                          std::move(scenes), check);
}

}  // namespace ng
