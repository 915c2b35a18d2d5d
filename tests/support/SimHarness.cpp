#include "support/SimHarness.h"

#include "platform/InterfaceTypes.h"
#include "platform/PlatformTypes.h"
#include "platform/Resources.h"
#include "platform/SceneLoader.h"
#include "platform/Template.h"

namespace ng {
namespace {

// Every subsystem's registration function, in dependency order.
void RegisterAllTypes(TypeRegistry& registry) {
    RegisterPlatformTypes(registry);
    RegisterInterfaceTypes(registry);
}

}  // namespace

SimHarness::SimHarness(SimOptions options) : options_(std::move(options)) {
    logSubscription_ = Log::Subscribe([this](const LogMessage& m) { log_.push_back(m); });
    Log::SetEcho(options_.echoLog);
    // Each harness reads content afresh: tests may point the content folder elsewhere.
    Resources::ClearCache();
    ClearTemplateCache();

    registry_ = std::make_unique<TypeRegistry>();
    RegisterAllTypes(*registry_);
    if (options_.registerTypes) options_.registerTypes(*registry_);
    engine_ = std::make_unique<Engine>(*registry_);
    InstallContentLoader(*engine_);
}

SimHarness::~SimHarness() {
    engine_.reset();
    ClearTemplateCache();
    Log::Unsubscribe(logSubscription_);
    Log::SetEcho(true);
}

bool SimHarness::LoadScene(const std::string& name) {
    return engine_->LoadSceneNow(name);
}

bool SimHarness::LoadSceneText(std::string_view text, std::string_view source) {
    return ng::LoadSceneText(scene(), text, source);
}

void SimHarness::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->RunFrame(options_.frameSeconds);
}

bool SimHarness::RunUntil(const std::function<bool()>& condition, float seconds) {
    for (float elapsed = 0.0f; !condition(); elapsed += options_.frameSeconds) {
        if (elapsed >= seconds) return false;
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
