/*
 * Assembles an engine for tests and drives it frame by frame. The constructor registers the types,
 * adds the modules and swaps the input and phone backends for scripted ones. Log lines gather in
 * log_, where errors and LogContains search them. Log, caches and random seed are shared by the
 * whole process.
 */
#include "support/SimHarness.h"

#include <cmath>

#include "app/GameTypes.h"
#include "engine/app/EngineSetup.h"
#include "engine/app/ScriptedPhoneHost.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/content/Template.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"

namespace ng {

SimHarness::SimHarness(SimOptions options) : options_(std::move(options)) {
    // Subscribed before anything is built, so messages from the setup are recorded too.
    logSubscription_ = Log::Subscribe([this](const LogMessage& m) { log_.push_back(m); });
    Log::SetEcho(options_.echoLog);
    // Each harness reads content afresh: tests may point the content folder elsewhere.
    Resources::ClearCache();
    ClearTemplateCache();

    registry_ = std::make_unique<TypeRegistry>();
    RegisterAllTypes(*registry_);
    if (options_.registerTypes) options_.registerTypes(*registry_);
    engine_ = std::make_unique<Engine>(*registry_);
    EngineSetup setup;
    setup.preferencesPath = options_.preferencesPath;
    setup.window = options_.window;
    setup.programCache = options_.programCache;
    AddEngineModules(*engine_, setup);
    input_ = &engine_->Find<Input>()->UseBackend<ScriptedInput>();
    preferences_ = engine_->Find<PreferenceStore>();
    PhoneHost& host = *engine_->Find<PhoneHost>();
    phoneHost_ = &host.UseBackend<ScriptedPhoneHost>(host);
    InstallContentLoader(*engine_);
    // Seeded last, so numbers drawn during setup do not shift the sequence a test sees.
    Random::Seed(options_.seed);
}

SimHarness::~SimHarness() {
    // Destroyed while the subscription and log_ still exist, so lines logged during shutdown have
    // somewhere to go.
    engine_.reset();
    ClearTemplateCache();
    Log::Unsubscribe(logSubscription_);
    Log::SetEcho(true);
}

bool SimHarness::LoadScene(const std::string& name) {
    return engine_->LoadSceneNow(name);
}

bool SimHarness::LoadSceneText(std::string_view text, std::string_view source) {
    // The qualifier is needed because the member of the same name hides the free function.
    return ng::LoadSceneText(scene(), text, source);
}

void SimHarness::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->RunFrame(options_.frameSeconds);
}

bool SimHarness::RunUntil(const std::function<bool()>& condition, float seconds) {
    // Whole frames, counted without float drift: 0.25 s at 60 frames a second is 15 frames.
    const long frames = std::lround(std::ceil(seconds / options_.frameSeconds - 1e-3f));
    // The condition is checked before each step and once more after the last, so a limit of 15
    // frames allows 16 checks.
    for (long frame = 0; !condition(); ++frame) {
        if (frame >= frames) return false;
        Step();
    }
    return true;
}

std::vector<std::string> SimHarness::errors() const {
    std::vector<std::string> lines;
    for (const LogMessage& m : log_)
        if (m.level == LogLevel::Error) lines.push_back(m.text);
    return lines;
}

bool SimHarness::LogContains(std::string_view text) const {
    for (const LogMessage& m : log_)
        if (m.text.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace ng
