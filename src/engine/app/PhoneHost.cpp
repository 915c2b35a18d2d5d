/*
 * Carries requests out to the phone's host through a replaceable backend, and carries its answers
 * back into the scene. Answers enter a bounded queue from whatever thread they come on; BeginFrame
 * empties it and resolves each one by object name and operation name. The mutex guards the queue
 * and its overflow flag, not the backend.
 */
#include "engine/app/PhoneHost.h"

#include "engine/content/Registry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/text/Utf8.h"

namespace ng {
namespace {

// Desktop builds have no host: requests go nowhere.
class NonePhoneHost : public PhoneHostBackend {
  public:
    bool Call(const std::string&, const std::vector<std::string>&) override { return false; }
};

}  // namespace

// The limit counts bytes, not characters: 256 bytes pass, 257 do not. U+FFFD is refused even when
// the host really sent that character. An empty value is accepted.
bool IsWellFormedHostValue(std::string_view value) {
    if (value.size() > PhoneHost::kMaxAnswerBytes) return false;
    for (char32_t code : DecodeUtf8(value))
        if (code == U'\uFFFD' || code < 0x20 || code == 0x7F) return false;
    return true;
}

// Starting with a backend that refuses everything lets Call forward without testing for null.
PhoneHost::PhoneHost() : backend_(std::make_unique<NonePhoneHost>()) {}
PhoneHost::~PhoneHost() = default;

PhoneHost* PhoneHost::Find() {
    return Engine::exists() ? Engine::current().Find<PhoneHost>() : nullptr;
}

void PhoneHost::Request(const std::string& method) {
    if (PhoneHost* host = Find()) host->Call(method, {});
}

void PhoneHost::Request(const std::string& method, const std::string& objectName,
                        const std::string& operation, const std::string& value) {
    if (PhoneHost* host = Find()) host->Call(method, {objectName, operation, value});
}

bool PhoneHost::Call(const std::string& method, const std::vector<std::string>& arguments) {
    return backend_->Call(method, arguments);
}

void PhoneHost::Post(std::string objectName, std::string operation, std::string value) {
    std::lock_guard lock(mutex_);
    // A host that floods the queue between two frames loses the excess, not the game's memory.
    if (pending_.size() >= kMaxPendingAnswers) {
        // With 64 answers waiting, the 65th is dropped; the flag keeps a flood to one error line
        // until BeginFrame clears it.
        if (!overflowLogged_) Log::Error("Phone host: too many answers in one frame; the rest are dropped");
        overflowLogged_ = true;
        return;
    }
    pending_.push_back({std::move(objectName), std::move(operation), std::move(value)});
}

void PhoneHost::BeginFrame() {
    std::vector<Answer> answers;
    {
        // The lock covers only the swap. An operation that leads to Post on this thread would
        // otherwise deadlock on the mutex; as it is, its answer waits for the next frame.
        std::lock_guard lock(mutex_);
        answers.swap(pending_);
        overflowLogged_ = false;
    }
    for (const Answer& answer : answers) Deliver(answer.objectName, answer.operation, answer.value);
}

bool PhoneHost::Deliver(const std::string& objectName, const std::string& operation,
                        const std::string& value) {
    if (!IsWellFormedHostValue(value)) {
        Log::Error("Phone host: dropped a malformed value for " + objectName + "." + operation);
        return false;
    }
    SceneObject* target = Engine::exists() ? Engine::current().scene().Find(objectName) : nullptr;
    if (!target) {
        Log::Error("Phone host: no object named \"" + objectName + "\" for " + operation);
        return false;
    }
    // The first live component whose type has the operation with a string argument gets the
    // answer, and the search ends there. An operation of the same name that takes something else
    // is passed over.
    for (Component* component : target->GetComponents<Component>()) {
        if (component->destroying()) continue;
        const ComponentType* type = component->type();
        const Operation* op = type ? type->FindOperation(operation) : nullptr;
        if (!op || op->argument != ArgumentKind::String) continue;
        op->call(*component, value);
        return true;
    }
    Log::Error("Phone host: \"" + objectName + "\" has no operation " + operation + "(string)");
    return false;
}

}  // namespace ng
