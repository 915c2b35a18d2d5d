#pragma once
// Runs the engine the way the game does, but deterministically: every component type
// registered, the content scene loader installed, a fixed frame time, seeded random numbers,
// scripted input and a preference store of its own. Tests load a scene from content (or build
// one in code), step frames, drive the input and read the log.
//
//     SimHarness sim;
//     ASSERT_TRUE(sim.LoadScene("kiosk"));
//     sim.input().Tap(Key::Q);
//     EXPECT_TRUE(sim.RunUntil([&] { return door->open; }, 5.0f));
//     EXPECT_TRUE(sim.errors().empty());
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/PreferenceStore.h"
#include "engine/content/Registry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/ScriptedInput.h"

namespace ng {

class Window;
class ScriptedPhoneHost;

struct SimOptions {
    std::uint32_t seed = 1;
    float frameSeconds = 1.0f / 60.0f;
    bool echoLog = false;  // also print log lines while debugging a test
    // Where the preference store lives; empty keeps it in memory, fresh for each harness.
    std::string preferencesPath;
    // A window to draw into with the GL renderer; none: the none renderer.
    Window* window = nullptr;
    // Where the GL renderer keeps linked shader programs; empty: every program compiled.
    std::string programCache;
    // Test-only component types, registered after the game's own.
    std::function<void(TypeRegistry&)> registerTypes;
};

class SimHarness {
  public:
    explicit SimHarness(SimOptions options = {});
    ~SimHarness();
    SimHarness(const SimHarness&) = delete;
    SimHarness& operator=(const SimHarness&) = delete;

    TypeRegistry& registry() { return *registry_; }
    Engine& engine() { return *engine_; }
    Scene& scene() { return engine_->scene(); }
    const SimOptions& options() const { return options_; }
    // Input for the coming frames; see ScriptedInput.
    ScriptedInput& input() { return *input_; }
    PreferenceStore& preferences() { return *preferences_; }
    // The phone's host application: records requests, answers by method name.
    ScriptedPhoneHost& phoneHost() { return *phoneHost_; }

    // Loads content/scenes/<name>.json at once through the engine; false when it was refused.
    bool LoadScene(const std::string& name);
    // Loads scene text that is not in a file; `source` names it in error lines.
    bool LoadSceneText(std::string_view text, std::string_view source = "test.json");

    // Runs `frames` frames of the fixed frame time.
    void Step(int frames = 1);
    // Steps until `condition` holds, for at most `seconds` of frame time; false on time-out.
    // A condition that already holds returns at once.
    bool RunUntil(const std::function<bool()>& condition, float seconds);

    // Every log line since the harness started (or since ClearLog).
    const std::vector<LogMessage>& log() const { return log_; }
    std::vector<std::string> errors() const;
    bool LogContains(std::string_view text) const;
    void ClearLog() { log_.clear(); }

  private:
    SimOptions options_;
    std::unique_ptr<TypeRegistry> registry_;
    std::unique_ptr<Engine> engine_;
    ScriptedInput* input_ = nullptr;
    PreferenceStore* preferences_ = nullptr;
    ScriptedPhoneHost* phoneHost_ = nullptr;
    std::vector<LogMessage> log_;
    int logSubscription_ = 0;
};

}  // namespace ng
