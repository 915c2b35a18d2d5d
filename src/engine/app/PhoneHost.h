#pragma once
// The phone's host application: on Android, the app's activity on the Java side, which shows the
// publisher's adverts and service pages. The game calls its public methods by name, with no
// arguments or with three strings, and the host answers later by sending a string to a named
// operation of a named scene object.
//
// Backends: none (desktop builds: every call is dropped and no answer ever comes), scripted
// (tests: records the calls and answers by method name) and JNI (Android builds only, see
// docs/architecture/publisher.md). Answers may arrive on any thread; they are queued and
// delivered at the start of the next frame, on the main thread. An answer for an object or an
// operation that does not exist, or with a value that is not short, printable UTF-8, is logged
// and dropped.
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineModule.h"

namespace ng {

class PhoneHostBackend {
  public:
    virtual ~PhoneHostBackend() = default;
    // Calls the host's public method `method` with `arguments` (none or three); false when the
    // host has no such method or cannot be reached.
    virtual bool Call(const std::string& method, const std::vector<std::string>& arguments) = 0;
};

class PhoneHost : public EngineModule {
  public:
    static constexpr std::size_t kMaxAnswerBytes = 256;
    static constexpr std::size_t kMaxPendingAnswers = 64;

    PhoneHost();
    ~PhoneHost() override;

    // The engine's host, or null without an engine or module.
    static PhoneHost* Find();

    // Calls on the current engine's host; without one the call is dropped. Failures are not
    // reported: the host decides what a request does, and many requests are optional.
    static void Request(const std::string& method);
    static void Request(const std::string& method, const std::string& objectName,
                        const std::string& operation, const std::string& value);

    template <class T, class... Args>
    T& UseBackend(Args&&... args) {
        auto backend = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *backend;
        backend_ = std::move(backend);
        return ref;
    }

    void UseBackend(std::unique_ptr<PhoneHostBackend> backend) { backend_ = std::move(backend); }

    // An answer from the host; safe from any thread.
    void Post(std::string objectName, std::string operation, std::string value);
    // Hands an answer to the operation at once (the main thread's side of Post).
    static bool Deliver(const std::string& objectName, const std::string& operation,
                        const std::string& value);

    void BeginFrame() override;

  private:
    struct Answer {
        std::string objectName, operation, value;
    };
    bool Call(const std::string& method, const std::vector<std::string>& arguments);

    std::unique_ptr<PhoneHostBackend> backend_;
    std::mutex mutex_;
    std::vector<Answer> pending_;
    bool overflowLogged_ = false;
};

#if defined(__ANDROID__)
// The Java side of the app (engine/app/android/JniPhoneHost.cpp): `javaVm` is the process's
// JavaVM and `activity` a JNI reference to the current activity, both as SDL hands them out.
std::unique_ptr<PhoneHostBackend> MakeJniPhoneHost(PhoneHost& host, void* javaVm, void* activity);
#endif

// Whether a host's answer value is acceptable: at most kMaxAnswerBytes of valid UTF-8 with no
// control characters.
bool IsWellFormedHostValue(std::string_view value);

}  // namespace ng
