/*
 * Runs PlatformAndroid against a real Java VM and a Java host class that records its calls.
 * JavaHost sets the fields that class answers from and takes back the recorded calls, while the
 * bridge under test makes the calls in between. Messages the other way are queued by HostMessages
 * and reach the Native component, with its advertisement callbacks, when a frame runs. The VM is
 * shared by the whole suite; the helper, the bridge and the output capture are renewed for each
 * test.
 */
#include "engine/core/SceneObject.h"
#include "host/HostMessages.h"
#include "host/JavaVirtualMachine.h"
#include "host/Native.h"
#include "host/PlatformAndroid.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

using Pim::PlatformAndroid;

namespace {

// FindClass takes the name with slashes, not dots.
constexpr const char* HOST_CLASS = "com/orchard/meadowlark/PimSDKBridgeHelper";

// The test's own side of the Java host: its fields and its bookkeeping methods, reached the way
// any JNI caller would, with every exception checked.
class JavaHost {
public:
    explicit JavaHost(JavaVM* javaVm) : vm(javaVm) {}

    void Reset() { CallStatic("reset", "()V"); }

    // The calls the host saw since the last time, one per line, in Java's own UTF-16.
    std::u16string TakeCalls() {
        // Each helper opens a local frame and pops it at the end, which frees the class and string
        // references it made. Without this, the helper's own references would pile up and
        // -Xcheck:jni could blame the test.
        JNIEnv* env = Env();
        env->PushLocalFrame(4);
        const jclass host = env->FindClass(HOST_CLASS);
        const jmethodID take = env->GetStaticMethodID(host, "takeCalls", "()Ljava/lang/String;");
        const auto text = static_cast<jstring>(env->CallStaticObjectMethod(host, take));
        Check(env);
        // The length is in UTF-16 units, so a character outside the basic plane takes two.
        std::u16string out(static_cast<size_t>(env->GetStringLength(text)), u'\0');
        env->GetStringRegion(text, 0, static_cast<jsize>(out.size()), reinterpret_cast<jchar*>(out.data()));
        env->PopLocalFrame(nullptr);
        return out;
    }

    void SetFloat(const char* field, float value) {
        JNIEnv* env = Env();
        env->PushLocalFrame(4);
        const jclass host = env->FindClass(HOST_CLASS);
        env->SetStaticFloatField(host, env->GetStaticFieldID(host, field, "F"), value);
        Check(env);
        env->PopLocalFrame(nullptr);
    }

    void SetBoolean(const char* field, bool value) {
        JNIEnv* env = Env();
        env->PushLocalFrame(4);
        const jclass host = env->FindClass(HOST_CLASS);
        // "Z" is the JNI signature of boolean; a field looked up with the wrong signature is not
        // found.
        env->SetStaticBooleanField(host, env->GetStaticFieldID(host, field, "Z"),
                                   value ? JNI_TRUE : JNI_FALSE);
        Check(env);
        env->PopLocalFrame(nullptr);
    }

    // Sets a String field from UTF-16, so that the test does not go through the code it tests.
    void SetString(const char* field, const std::u16string& value) {
        JNIEnv* env = Env();
        env->PushLocalFrame(4);
        const jclass host = env->FindClass(HOST_CLASS);
        const jstring text =
            env->NewString(reinterpret_cast<const jchar*>(value.data()), static_cast<jsize>(value.size()));
        env->SetStaticObjectField(host, env->GetStaticFieldID(host, field, "Ljava/lang/String;"), text);
        Check(env);
        env->PopLocalFrame(nullptr);
    }

    // The host sends a message from a Java thread of its own.
    void SendFromAnotherThread(const char* receiver, const char* message) {
        // The class and three strings make four local references, within the eight reserved.
        JNIEnv* env = Env();
        env->PushLocalFrame(8);
        const jclass host = env->FindClass(HOST_CLASS);
        const jmethodID send = env->GetStaticMethodID(
            host, "sendFromAnotherThread", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
        env->CallStaticVoidMethod(host, send, env->NewStringUTF(receiver), env->NewStringUTF(message),
                                  env->NewStringUTF(""));
        Check(env);
        env->PopLocalFrame(nullptr);
    }

private:
    // GetEnv gives the environment of the calling thread and leaves the pointer null on an
    // unattached one, so these helpers belong on the thread that started the VM.
    JNIEnv* Env() const {
        JNIEnv* env = nullptr;
        vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
        return env;
    }
    // Clears the exception as well as reporting it, because most JNI calls are not allowed while
    // one is pending. ADD_FAILURE marks the test failed but lets it go on, so the caller still
    // pops its local frame.
    static void Check(JNIEnv* env) {
        if (!env->ExceptionCheck()) return;
        env->ExceptionDescribe();
        env->ExceptionClear();
        ADD_FAILURE() << "the test's own Java call threw";
    }
    // Fits static methods that take no arguments and return nothing.
    void CallStatic(const char* name, const char* signature) {
        JNIEnv* env = Env();
        env->PushLocalFrame(4);
        const jclass host = env->FindClass(HOST_CLASS);
        env->CallStaticVoidMethod(host, env->GetStaticMethodID(host, name, signature));
        Check(env);
        env->PopLocalFrame(nullptr);
    }

    JavaVM* vm;
};

// One Java VM for the whole test program (a process can start only one), checked by -Xcheck:jni;
// every test then fails if the VM printed a warning about how it was called.
class JavaBridgeTest : public testing_support::ModuleTest {
protected:
    static void SetUpTestSuite() {
        vm = Pim::JavaVirtualMachine::Start(
            PIM_TEST_JAVA_HOST, {"-Xcheck:jni", "-Xmx64m", "-XX:+UseSerialGC", "-XX:-UsePerfData"});
    }

    void SetUp() override {
        ModuleTest::SetUp();
        ASSERT_NE(vm, nullptr) << "no Java VM";
        // Capturing starts before the first Java call of the test, so VM warnings about the
        // helper's calls are caught too. The capture works on the process's output streams, which
        // the VM's native code also writes to.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        host = std::make_unique<JavaHost>(vm);
        // The host's fields are static and the VM outlives the test, so values set by one test
        // would otherwise reach the next.
        host->Reset();
        // The VM is handed over before the bridge is constructed, so that the bridge has it from
        // the start.
        PlatformAndroid::SetJavaVM(vm);
        bridge = std::make_unique<PlatformAndroid>();
    }

    void TearDown() override {
        // The bridge goes first, so that the exception check and the captured output also cover
        // its destruction.
        bridge.reset();
        JNIEnv* env = nullptr;
        vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
        EXPECT_FALSE(env->ExceptionCheck()) << "a Java exception was left pending";
        // Fetching the text also ends both captures; a capture left open would break the next
        // SetUp.
        const std::string out =
            testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
        EXPECT_EQ(out.find("WARNING"), std::string::npos) << out;
        EXPECT_EQ(out.find("FATAL"), std::string::npos) << out;
        ModuleTest::TearDown();
    }

    // The receiver the bridge leaves advertisement callbacks with.
    static Pim::Native* MakeReceiver() {
        // The object's name is the address that messages are sent to, so it must match the
        // "Native" used in the tests.
        return engine::SceneObject::Create("Native")->AddComponent<Pim::Native>();
    }

    static inline JavaVM* vm = nullptr;
    std::unique_ptr<JavaHost> host;
    std::unique_ptr<PlatformAndroid> bridge;
};

TEST_F(JavaBridgeTest, EveryOperationCallsItsJavaMethodWithItsArgumentsAndReturnsTheHostsAnswer) {
    ASSERT_TRUE(bridge->Valid());
    host->SetFloat("cash", 12.5f);
    host->SetString("appName", u"Meadowlark");
    host->SetString("text", u"加载中");
    host->SetString("entrance", u"Slot");
    host->SetBoolean("enterAnswer", true);

    bridge->BackStep();
    EXPECT_EQ(bridge->GetCash(), 12.5f);
    // 12.5 already held plus 1.5 added gives 14.
    EXPECT_EQ(bridge->AddCash(1.5f), 14.0f);
    bridge->ShowInterstitialAd("结算页", {});
    bridge->ShowRewardVideoAd("通关", {});
    // The values mix text, fraction, integer and boolean; the expected JSON below keeps each one's
    // type and the order given here.
    bridge->ReportEvent("Reward", {{"reward_type", "Cash"},
                                   {"activity", "消星星"},
                                   {"coin_count", 0.05},
                                   {"level", 3},
                                   {"is_multiplier", false}});
    bridge->TraceElementClick("game主界面", "主界面_炸弹");
    bridge->TracePageExposure("消星星", "消星星");
    EXPECT_EQ(bridge->GetAppName(), "Meadowlark");
    EXPECT_EQ(bridge->GetText("10043"), "加载中");
    EXPECT_EQ(bridge->GetEntrance(), "Slot");
    // The argument is false and the host's answer true, so a bridge that merely echoed its
    // argument would fail.
    EXPECT_TRUE(bridge->OnEnterFinish(false)) << "the host's own answer";
    bridge->RecordTimes(3);

    EXPECT_EQ(host->TakeCalls(),
              u"backStep()\n"
              u"getCash()\n"
              u"addCash(1.5)\n"
              u"showInterstitialAd(结算页)\n"
              u"showRewardVideoAd(通关)\n"
              u"reportEvent(Reward|{\"reward_type\":\"Cash\",\"activity\":\"消星星\",\"coin_count\":0.05,"
              u"\"level\":3,"
              u"\"is_multiplier\":false})\n"
              u"traceElementClick(game主界面|主界面_炸弹)\n"
              u"tracePageExposure(消星星|消星星)\n"
              u"getAppName()\n"
              u"getText(10043)\n"
              u"getEntrance()\n"
              u"onEnterFinish(false)\n"
              u"recordTimes(3)");
    EXPECT_TRUE(Log().Lines().empty());
}

TEST_F(JavaBridgeTest, AThrowingMethodIsLoggedClearedAndYieldsItsNeutralValue) {
    // The host is given real answers, so that a neutral value below can come only from the failed
    // call.
    host->SetFloat("cash", 7);
    host->SetString("text", u"never seen");
    host->SetBoolean("enterAnswer", true);
    struct Case {
        const char* method;
        std::function<void(PlatformAndroid&)> call;
    };
    const Case cases[] = {
        {"getCash", [](PlatformAndroid& b) { EXPECT_EQ(b.GetCash(), std::nullopt); }},
        {"addCash", [](PlatformAndroid& b) { EXPECT_EQ(b.AddCash(2), std::nullopt); }},
        {"onEnterFinish", [](PlatformAndroid& b) { EXPECT_FALSE(b.OnEnterFinish(true)); }},
        {"getText", [](PlatformAndroid& b) { EXPECT_EQ(b.GetText("10043"), ""); }},
        {"backStep", [](PlatformAndroid& b) { b.BackStep(); }},
        {"reportEvent",
         [](PlatformAndroid& b) {
             b.ReportEvent("level", {{"LevelStart_number", 1}});
         }},
    };
    for (const Case& c : cases) {
        Log().Clear();
        // Widens the ASCII method name to UTF-16 by copying its characters one by one; the second
        // argument is the pointer just past its end.
        host->SetString("throwing", std::u16string(c.method, c.method + std::string(c.method).size()));
        c.call(*bridge);
        // The log is cleared for each case, so this also proves that a failure gives exactly one
        // warning.
        EXPECT_EQ(
            Log().Texts(engine::LogLevel::Warning),
            std::vector<std::string>{std::string("调用java方法") + c.method +
                                     "出现异常:java.lang.IllegalStateException: host failure in " + c.method})
            << c.method;
    }
    // The failures left nothing pending: the next calls go through.
    host->SetString("throwing", u"");
    EXPECT_EQ(bridge->GetCash(), 7.0f);
    EXPECT_EQ(bridge->GetText("10043"), "never seen");
}

TEST_F(JavaBridgeTest, TextOutsideTheBasicPlaneCrossesTheBridgeIntactBothWays) {
    // The emoji and the clef are surrogate pairs in UTF-16 but four bytes in standard UTF-8. JNI's
    // modified UTF-8 encodes them differently, so passing the bytes through its UTF functions
    // would not keep them intact.
    host->SetString("text", u"步数 😀 𝄞 é");
    EXPECT_EQ(bridge->GetText("键 🎉"), "步数 😀 𝄞 é");
    bridge->TracePageExposure("翻牌界面", "🃏 翻牌");
    // Broken UTF-8 from our side reaches the host as replacement characters, not as a failed call.
    bridge->TraceElementClick("bad\xff", "end\xe4\xb8");
    // The cut-off character at the end had two of its three bytes, and both together become a
    // single replacement character.
    EXPECT_EQ(host->TakeCalls(),
              u"getText(键 🎉)\ntracePageExposure(翻牌界面|🃏 翻牌)\ntraceElementClick(bad\uFFFD|end\uFFFD)");
}

TEST_F(JavaBridgeTest, ManyCallsLeaveNoLocalReferenceBehind) {
    host->SetString("text", u"文本");
    // Local references outlive a call unless freed; -Xcheck:jni reports when they pile up.
    for (int i = 0; i < 2000; ++i) {
        // This call brings a string back and the next one sends two, so both directions are
        // repeated. A pile-up would print a warning, which TearDown looks for in the captured
        // output.
        bridge->GetText("10043");
        bridge->TraceElementClick("a", "b");
    }
    EXPECT_EQ(bridge->GetText("10043"), "文本");
}

TEST_F(JavaBridgeTest, ACallFromAThreadTheVmDoesNotKnowIsRefused) {
    // Starts with a value, so that nullopt afterwards shows the call returned and was refused.
    std::optional<float> cash = 1;
    std::thread stranger([&] { cash = bridge->GetCash(); });
    stranger.join();
    EXPECT_EQ(cash, std::nullopt);
    EXPECT_EQ(
        Log().Texts(engine::LogLevel::Error),
        std::vector<std::string>{"Java call getCash refused: this thread is not attached to the Java VM"});
    // The refusal happens before Java is reached, so the host has recorded nothing.
    EXPECT_EQ(host->TakeCalls(), u"");
}

TEST_F(JavaBridgeTest, AMessageSentFromAHostThreadRunsTheRewardOnTheMainLoopOnce) {
    Pim::Native* receiver = MakeReceiver();
    const std::thread::id mainThread = std::this_thread::get_id();
    int rewards = 0;
    bool onMainThread = false;
    bridge->ShowRewardVideoAd("通关", [&] {
        ++rewards;
        onMainThread = std::this_thread::get_id() == mainThread;
    });
    host->SendFromAnotherThread("Native", "VideoComplete");
    // Relies on the host having posted its message by the time the helper returns.
    EXPECT_TRUE(Pim::HostMessages::HasPending());
    EXPECT_EQ(rewards, 0) << "nothing runs on the host's thread";
    Frames(1);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(onMainThread);
    host->SendFromAnotherThread("Native", "VideoComplete");
    Frames(1);
    EXPECT_EQ(rewards, 1) << "a second message finds nothing pending";
    // The callback is used up by the first message, which is why the second cannot pay again.
    EXPECT_EQ(receiver->videoCallback, nullptr);
}

TEST_F(JavaBridgeTest, OnlyTheLatestVideoRequestIsRewarded) {
    MakeReceiver();
    std::vector<int> rewarded;
    bridge->ShowRewardVideoAd("购买道具", [&] { rewarded.push_back(1); });
    bridge->ShowRewardVideoAd("转盘奖励", [&] { rewarded.push_back(2); });
    // Posted directly, since the thread it comes from does not matter here. The single message
    // must run the second callback and drop the first.
    Pim::HostMessages::Post("Native", "VideoComplete", "");
    Frames(1);
    EXPECT_EQ(rewarded, std::vector<int>{2});
    EXPECT_EQ(host->TakeCalls(), u"showRewardVideoAd(购买道具)\nshowRewardVideoAd(转盘奖励)");
}

TEST_F(JavaBridgeTest, InterstitialsArePacedByOnlineTimeAndARefusedOneNeverCallsBack) {
    MakeReceiver();
    int closed = 0;
    // All requests share one counter, so a callback kept from a refused request would show up in
    // closed.
    const auto request = [&] { bridge->ShowInterstitialAd("结算页", [&] { ++closed; }); };
    Seconds(30);
    request();
    EXPECT_EQ(host->TakeCalls(), u"") << "a first start cools for 60 s";
    EXPECT_EQ(Log().Texts(engine::LogLevel::Warning), std::vector<std::string>{"插屏广告冷却中"});
    // 30 + 31 = 61 s online, just past the first cooling time.
    Seconds(31);
    request();
    EXPECT_EQ(host->TakeCalls(), u"showInterstitialAd(结算页)");
    // The advertisement stays open for 9 s, which separates the moment it was shown from the
    // moment it closed.
    Seconds(9);
    Pim::HostMessages::Post("Native", "InterstitialComplete", "");
    Frames(1);
    EXPECT_EQ(closed, 1) << "only the request that reached the host calls back";
    // About 30 s after closing and 39 s after showing, the request is still refused.
    Seconds(30);
    request();
    EXPECT_EQ(host->TakeCalls(), u"") << "40 s after the last one closed";
    // Brings the time since closing to about 40 s, and the request goes through.
    Seconds(10);
    request();
    EXPECT_EQ(host->TakeCalls(), u"showInterstitialAd(结算页)");
}

}  // namespace
