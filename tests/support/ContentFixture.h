#pragma once
// Component types and a scratch content folder shared by the content tests.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/content/Registry.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/ListenerList.h"
#include "engine/core/SceneObject.h"
#include "support/SimHarness.h"

namespace ng {

enum class Doneness { None, Raw, Done, Burned };
template <>
struct EnumNames<Doneness> {
    static constexpr std::array names{"None", "Raw", "Done", "Burned"};
};

struct HeatSettings {
    float heat = 0.0f;
    int slots = 0;
    static void Describe(RecordFields<HeatSettings>& f) {
        f("heat", &HeatSettings::heat)("slots", &HeatSettings::slots);
    }
};

// A text asset that counts how often it was read from disk.
struct Note {
    std::string text;
    static inline int loads = 0;
    static std::shared_ptr<Note> FromContent(const std::string& path, std::string& error) {
        ++loads;
        auto note = std::make_shared<Note>();
        if (!Resources::ReadText(path, note->text, error)) return nullptr;
        return note;
    }
};

// In a namespace of their own: the game has a Grill of its own, in the same test program.
namespace fixture {

struct Station : Component {
    std::string stationName;
};

// A component with a field of every kind; it notes, when created, what its fields held then.
struct Grill : Station {
    float cookSpeed = 1.0f;
    int count = 0;
    bool on = false;
    std::string label;
    glm::vec3 offset{0.0f};
    Color tint{1.0f};
    glm::quat tilt{1.0f, 0.0f, 0.0f, 0.0f};
    Doneness doneness = Doneness::None;
    std::vector<int> steps;
    HeatSettings settings;
    Ref<SceneObject> target;
    Ref<Station> partner;
    std::shared_ptr<const Template> spawn;
    std::shared_ptr<const Note> note;
    ListenerList<> onDone;
    ListenerList<int> onCount;

    static inline int made = 0;  // every Grill built, those of check builds included
    Grill() { ++made; }

    // What the hooks saw.
    static inline std::vector<std::string>* journal = nullptr;
    bool targetSetAtCreate = false;
    void OnCreate() override {
        targetSetAtCreate = bool(target);
        if (journal) journal->push_back("create " + object().name());
    }
    void OnActivate() override {
        if (journal) journal->push_back("activate " + object().name());
    }

    // Operations for listener lists.
    std::vector<std::string> calls;
    void Ping() { calls.push_back("Ping"); }
    void SetCount(int n) { calls.push_back("SetCount " + std::to_string(n)); }
    void Say(std::string text) { calls.push_back("Say " + text); }
    void Point(SceneObject* at) { calls.push_back("Point " + std::string(at ? at->name() : "none")); }
    void Face(Transform* at) { calls.push_back("Face " + std::string(at ? at->object().name() : "none")); }
    void Pair(Station* with) { calls.push_back("Pair " + std::string(with ? with->stationName : "none")); }
};

}  // namespace fixture
using fixture::Grill;
using fixture::Station;

inline void RegisterContentTestTypes(TypeRegistry& registry) {
    registry.Add<Station>("Station").Field("stationName", &Station::stationName);
    registry.Add<Grill, Station>("Grill")
        .Field("cookSpeed", &Grill::cookSpeed)
        .Field("count", &Grill::count)
        .Field("on", &Grill::on)
        .Field("label", &Grill::label)
        .Field("offset", &Grill::offset)
        .Field("tint", &Grill::tint)
        .Field("tilt", &Grill::tilt)
        .Field("doneness", &Grill::doneness)
        .Field("steps", &Grill::steps)
        .Field("settings", &Grill::settings)
        .Field("target", &Grill::target)
        .Field("partner", &Grill::partner)
        .Field("spawn", &Grill::spawn)
        .Field("note", &Grill::note)
        .Field("onDone", &Grill::onDone)
        .Field("onCount", &Grill::onCount)
        .Operation("Ping", &Grill::Ping)
        .Operation("SetCount", &Grill::SetCount)
        .Operation("Say", &Grill::Say)
        .Operation("Point", &Grill::Point)
        .Operation("Face", &Grill::Face)
        .Operation("Pair", &Grill::Pair);
}

// A content folder of its own for one test; the default folder comes back afterwards.
class ScratchContent {
  public:
    ScratchContent() {
        root_ = std::filesystem::temp_directory_path() /
                ("ng-content-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        Resources::SetContentRoot(root_);
        Write("scenes/list.json", R"({"scenes": []})");
    }
    ~ScratchContent() {
        Resources::SetContentRoot({});
        std::filesystem::remove_all(root_);
    }
    void Write(const std::string& path, const std::string& text) const {
        std::filesystem::create_directories((root_ / path).parent_path());
        std::ofstream(root_ / path) << text;
    }
    const std::filesystem::path& root() const { return root_; }

  private:
    std::filesystem::path root_;
};

inline SimOptions ContentTestOptions() {
    SimOptions options;
    options.registerTypes = RegisterContentTestTypes;
    return options;
}

}  // namespace ng
