// The phone host on Android: the app's activity, called through JNI. Built only for Android.
//
// Calls: the activity's public method of the given name, "()V" or with three strings
// "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"; a missing method or anything the
// host throws is cleared and reported as a failed call. Answers: the activity calls the native
// method nativeSendMessage(String object, String operation, String value), registered here,
// from any thread; it goes to PhoneHost::Post, which queues it for the main thread.
#if defined(__ANDROID__)

#include <jni.h>

#include <string>
#include <vector>

#include "engine/app/PhoneHost.h"

namespace ng {
namespace {

constexpr char kThreeStrings[] = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
constexpr jint kLocalReferences = 8;

PhoneHost* g_host = nullptr;  // the host answers go to; one per process, as the activity is

// Java's strings arrive in modified UTF-8; the game's text is UTF-8. GetStringUTFChars differs
// from UTF-8 only for NUL and characters outside the basic plane, which the value check drops.
std::string ToUtf8(JNIEnv* env, jstring text) {
    if (!text) return {};
    const char* chars = env->GetStringUTFChars(text, nullptr);
    std::string out = chars ? chars : "";
    if (chars) env->ReleaseStringUTFChars(text, chars);
    return out;
}

void JNICALL SendMessage(JNIEnv* env, jobject, jstring object, jstring operation, jstring value) {
    if (g_host) g_host->Post(ToUtf8(env, object), ToUtf8(env, operation), ToUtf8(env, value));
}

class JniPhoneHost : public PhoneHostBackend {
  public:
    JniPhoneHost(PhoneHost& host, JavaVM* vm, jobject activity) : vm_(vm) {
        JNIEnv* env = Env();
        if (!env || !activity) return;
        activity_ = env->NewGlobalRef(activity);
        jclass local = env->GetObjectClass(activity_);
        class_ = static_cast<jclass>(env->NewGlobalRef(local));
        env->DeleteLocalRef(local);
        const JNINativeMethod natives[] = {{const_cast<char*>("nativeSendMessage"),
                                            const_cast<char*>(kThreeStrings),
                                            reinterpret_cast<void*>(&SendMessage)}};
        if (env->RegisterNatives(class_, natives, 1) != JNI_OK) env->ExceptionClear();
        g_host = &host;
    }

    ~JniPhoneHost() override {
        g_host = nullptr;
        if (JNIEnv* env = Env()) {
            if (class_) env->DeleteGlobalRef(class_);
            if (activity_) env->DeleteGlobalRef(activity_);
        }
    }

    bool Call(const std::string& method, const std::vector<std::string>& arguments) override {
        JNIEnv* env = Env();
        if (!env || !activity_ || (arguments.size() != 0 && arguments.size() != 3)) return false;
        if (env->PushLocalFrame(kLocalReferences) != JNI_OK) return false;
        const bool withStrings = arguments.size() == 3;
        jmethodID id = env->GetMethodID(class_, method.c_str(), withStrings ? kThreeStrings : "()V");
        if (id && !env->ExceptionCheck()) {
            if (withStrings)
                env->CallVoidMethod(activity_, id, env->NewStringUTF(arguments[0].c_str()),
                                    env->NewStringUTF(arguments[1].c_str()),
                                    env->NewStringUTF(arguments[2].c_str()));
            else
                env->CallVoidMethod(activity_, id);
        }
        const bool failed = !id || env->ExceptionCheck();
        if (env->ExceptionCheck()) env->ExceptionClear();
        env->PopLocalFrame(nullptr);
        return !failed;
    }

  private:
    // This thread's environment, attaching the thread on first use.
    JNIEnv* Env() const {
        JNIEnv* env = nullptr;
        if (vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) return env;
        return vm_->AttachCurrentThread(&env, nullptr) == JNI_OK ? env : nullptr;
    }

    JavaVM* vm_;
    jobject activity_ = nullptr;
    jclass class_ = nullptr;
};

}  // namespace

std::unique_ptr<PhoneHostBackend> MakeJniPhoneHost(PhoneHost& host, void* javaVm, void* activity) {
    return std::make_unique<JniPhoneHost>(host, static_cast<JavaVM*>(javaVm), static_cast<jobject>(activity));
}

}  // namespace ng

#endif  // __ANDROID__
