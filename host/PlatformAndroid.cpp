#include "host/PlatformAndroid.h"

#include "engine/core/Log.h"
#include "host/HostMessages.h"
#include "host/Native.h"
#include "host/Utf16Text.h"

namespace Pim {
namespace {

struct MethodInfo {
    const char* name;
    const char* signature;
};

// In the order of PlatformAndroid::Method.
constexpr std::array<MethodInfo, static_cast<size_t>(PlatformAndroid::Method::Count)> METHODS = {{
    {"backStep", "()V"},
    {"getCash", "()F"},
    {"addCash", "(F)F"},
    {"showInterstitialAd", "(Ljava/lang/String;)V"},
    {"showRewardVideoAd", "(Ljava/lang/String;)V"},
    {"reportEvent", "(Ljava/lang/String;Ljava/lang/String;)V"},
    {"traceElementClick", "(Ljava/lang/String;Ljava/lang/String;)V"},
    {"tracePageExposure", "(Ljava/lang/String;Ljava/lang/String;)V"},
    {"getAppName", "()Ljava/lang/String;"},
    {"getText", "(Ljava/lang/String;)Ljava/lang/String;"},
    {"getEntrance", "()Ljava/lang/String;"},
    {"onEnterFinish", "(Z)Z"},
    {"recordTimes", "(I)V"},
}};

constexpr const char* SEND_MESSAGE = "sendMessage";
constexpr const char* SEND_MESSAGE_SIGNATURE = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

JavaVM*& Vm() {
    static JavaVM* vm = nullptr;
    return vm;
}

// The calling thread's environment, or null with an error line when the VM does not know the thread.
JNIEnv* EnvFor(const char* method) {
    JavaVM* vm = Vm();
    if (!vm) {
        engine::Log::Error(std::string("Java call ") + method + " refused: there is no Java VM");
        return nullptr;
    }
    JNIEnv* env = nullptr;
    const jint got = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (got == JNI_OK) return env;
    engine::Log::Error(std::string("Java call ") + method + " refused: " +
                       (got == JNI_EDETACHED ? "this thread is not attached to the Java VM"
                                             : "the Java VM does not offer JNI 1.6"));
    return nullptr;
}

// Frees every local reference made while it lives, so no call leaves one behind.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* environment) : env(environment), pushed(env->PushLocalFrame(8) == 0) {}
    ~LocalFrame() {
        if (pushed) env->PopLocalFrame(nullptr);
    }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    explicit operator bool() const { return pushed; }

private:
    JNIEnv* env;
    bool pushed;
};

std::string FromJava(JNIEnv* env, jstring text) {
    if (!text) return "";
    const jsize length = env->GetStringLength(text);
    std::u16string units(static_cast<size_t>(length), u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return Utf16ToUtf8(units);
}

// A Java string of UTF-8 text, or null with an exception pending when the VM has no memory for it.
jstring ToJava(JNIEnv* env, std::string_view text) {
    const std::u16string units = Utf8ToUtf16(text);
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

// The description Java gives of a throwable (its toString); the exception must already be cleared.
std::string Describe(JNIEnv* env, jthrowable error) {
    if (!error) return "";
    const jclass type = env->GetObjectClass(error);
    const jmethodID toString = env->GetMethodID(type, "toString", "()Ljava/lang/String;");
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return "(no description)";
    }
    const auto text = static_cast<jstring>(env->CallObjectMethod(error, toString));
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return "(no description)";
    }
    return FromJava(env, text);
}

// Logs and clears a pending Java exception; true when there was one.
bool ClearException(JNIEnv* env, const char* method) {
    if (!env->ExceptionCheck()) return false;
    const jthrowable error = env->ExceptionOccurred();
    env->ExceptionClear();
    engine::Log::Warning(std::string("调用java方法") + method + "出现异常:" + Describe(env, error));
    return true;
}

// The helper's native method: host messages from any Java thread.
void JNICALL SendMessage(JNIEnv* env, jclass /*helper*/, jstring receiver, jstring message,
                         jstring argument) {
    HostMessages::Post(FromJava(env, receiver), FromJava(env, message), FromJava(env, argument));
}

}  // namespace

void PlatformAndroid::SetJavaVM(JavaVM* vm) { Vm() = vm; }

JavaVM* PlatformAndroid::GetJavaVM() { return Vm(); }

PlatformAndroid::PlatformAndroid() {
    JNIEnv* env = EnvFor("FindClass");
    if (!env) return;
    LocalFrame frame(env);
    if (!frame) {
        ClearException(env, "FindClass");
        return;
    }
    const jclass found = env->FindClass(HELPER_CLASS);
    if (ClearException(env, "FindClass") || !found) {
        engine::Log::Error(std::string("The host's helper class ") + HELPER_CLASS +
                           " was not found; every host call yields its neutral value");
        return;
    }
    helper = static_cast<jclass>(env->NewGlobalRef(found));
    const JNINativeMethod entry{const_cast<char*>(SEND_MESSAGE), const_cast<char*>(SEND_MESSAGE_SIGNATURE),
                                reinterpret_cast<void*>(&SendMessage)};
    if (env->RegisterNatives(helper, &entry, 1) != 0) {
        if (env->ExceptionCheck()) env->ExceptionClear();
        engine::Log::Warning(std::string("The host's helper class declares no native ") + SEND_MESSAGE +
                             "; its messages must come through PimHostSendMessage");
    }
}

PlatformAndroid::~PlatformAndroid() {
    if (!helper || !Vm()) return;
    JNIEnv* env = nullptr;
    if (Vm()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) env->DeleteGlobalRef(helper);
}

template <class Result, class Invoke>
std::optional<Result> PlatformAndroid::Call(Method method, Invoke invoke) {
    const size_t index = static_cast<size_t>(method);
    const MethodInfo& info = METHODS[index];
    if (!helper) return std::nullopt;
    JNIEnv* env = EnvFor(info.name);
    if (!env) return std::nullopt;
    LocalFrame frame(env);
    if (!frame) {
        ClearException(env, info.name);
        return std::nullopt;
    }
    jmethodID& id = methods[index];
    if (!id) {
        id = env->GetStaticMethodID(helper, info.name, info.signature);
        if (ClearException(env, info.name) || !id) {
            id = nullptr;
            return std::nullopt;
        }
    }
    std::optional<Result> result = invoke(env, id);
    if (ClearException(env, info.name)) return std::nullopt;
    return result;
}

void PlatformAndroid::CallVoid(Method method, const std::string& first, const std::string* second) {
    Call<bool>(method, [&](JNIEnv* env, jmethodID id) -> std::optional<bool> {
        const jstring a = ToJava(env, first);
        if (!a) return std::nullopt;
        if (!second) {
            env->CallStaticVoidMethod(helper, id, a);
            return true;
        }
        const jstring b = ToJava(env, *second);
        if (!b) return std::nullopt;
        env->CallStaticVoidMethod(helper, id, a, b);
        return true;
    });
}

std::optional<std::string> PlatformAndroid::CallString(Method method, const std::string* argument) {
    return Call<std::string>(method, [&](JNIEnv* env, jmethodID id) -> std::optional<std::string> {
        jstring text = nullptr;
        if (argument) {
            const jstring a = ToJava(env, *argument);
            if (!a) return std::nullopt;
            text = static_cast<jstring>(env->CallStaticObjectMethod(helper, id, a));
        } else {
            text = static_cast<jstring>(env->CallStaticObjectMethod(helper, id));
        }
        if (env->ExceptionCheck()) return std::nullopt;
        return FromJava(env, text);
    });
}

void PlatformAndroid::BackStep() {
    Call<bool>(Method::BackStep, [&](JNIEnv* env, jmethodID id) -> std::optional<bool> {
        env->CallStaticVoidMethod(helper, id);
        return true;
    });
}

std::optional<float> PlatformAndroid::GetCash() {
    return Call<float>(Method::GetCash, [&](JNIEnv* env, jmethodID id) -> std::optional<float> {
        return env->CallStaticFloatMethod(helper, id);
    });
}

std::optional<float> PlatformAndroid::AddCash(float cash) {
    return Call<float>(Method::AddCash, [&](JNIEnv* env, jmethodID id) -> std::optional<float> {
        return env->CallStaticFloatMethod(helper, id, static_cast<jfloat>(cash));
    });
}

void PlatformAndroid::ShowInterstitialAd(const std::string& sceneName, AdCallback callback) {
    Native* receiver = Native::instance.Get();
    if (receiver && !receiver->canShowInterstitial()) {
        engine::Log::Warning("插屏广告冷却中");
        return;
    }
    if (receiver) receiver->registerInterstitialCallback(std::move(callback));
    else if (callback)
        engine::Log::Error("No host-message receiver keeps the interstitial's callback; it is dropped");
    CallVoid(Method::ShowInterstitialAd, sceneName);
}

void PlatformAndroid::ShowRewardVideoAd(const std::string& sceneName, AdCallback callback,
                                        AdCallback failed) {
    if (Native* receiver = Native::instance.Get())
        receiver->registerVideoCallback(std::move(callback), std::move(failed));
    else if (callback) engine::Log::Error("No host-message receiver keeps the video's reward; it is dropped");
    CallVoid(Method::ShowRewardVideoAd, sceneName);
}

void PlatformAndroid::ReportEvent(const std::string& eventId, const engine::Json& param) {
    const std::string text = engine::DumpJson(param);
    CallVoid(Method::ReportEvent, eventId, &text);
}

void PlatformAndroid::TracePageExposure(const std::string& pageId, const std::string& pageTitle) {
    CallVoid(Method::TracePageExposure, pageId, &pageTitle);
}

void PlatformAndroid::TraceElementClick(const std::string& elementPosition, const std::string& elementTitle) {
    CallVoid(Method::TraceElementClick, elementPosition, &elementTitle);
}

std::string PlatformAndroid::GetAppName() { return CallString(Method::GetAppName).value_or(""); }

std::string PlatformAndroid::GetText(const std::string& key) {
    return CallString(Method::GetText, &key).value_or("");
}

std::string PlatformAndroid::GetEntrance() { return CallString(Method::GetEntrance).value_or(""); }

bool PlatformAndroid::OnEnterFinish(bool isFirstIn) {
    return Call<bool>(Method::OnEnterFinish,
                      [&](JNIEnv* env, jmethodID id) -> std::optional<bool> {
                          return env->CallStaticBooleanMethod(helper, id, static_cast<jboolean>(isFirstIn)) ==
                                 JNI_TRUE;
                      })
        .value_or(false);
}

void PlatformAndroid::RecordTimes(int type) {
    Call<bool>(Method::RecordTimes, [&](JNIEnv* env, jmethodID id) -> std::optional<bool> {
        env->CallStaticVoidMethod(helper, id, static_cast<jint>(type));
        return true;
    });
}

}  // namespace Pim
