/*
 * Puts one host platform in place and reaches it again through the global instance.
 * InstallHostBridge wraps the platform it picks in a recorder; the functions that question the
 * host find that recorder by a cast and look through it at the platform inside. When the cast
 * finds no recorder, they use an empty list or the installed platform itself. Script commands
 * either post a message to the scene object or change how the local platform behaves.
 */
#include "app/HostSetup.h"

#include "host/HostCallRecorder.h"
#include "host/HostMessages.h"
#include "host/PlatformEditor.h"

#ifdef PIM_HAVE_JNI
#include "host/JavaVirtualMachine.h"
#include "host/PlatformAndroid.h"
#endif

namespace app {
namespace {

// The receiver's scene object, which the host addresses.
constexpr const char* RECEIVER = "Native";

Pim::HostCallRecorder* Recorder() {
    return dynamic_cast<Pim::HostCallRecorder*>(&Pim::NativePlatform::Instance());
}

// Null when the platform inside is not a PlatformEditor, as with the Java bridge, so callers must
// check before use.
Pim::PlatformEditor* Editor() {
    Pim::HostCallRecorder* recorder = Recorder();
    return dynamic_cast<Pim::PlatformEditor*>(recorder ? &recorder->Inner()
                                                       : &Pim::NativePlatform::Instance());
}

}  // namespace

bool InstallHostBridge(const Options& options, std::string& error) {
    if (options.javaHost.empty()) {
        Pim::NativePlatform::Install(
            std::make_unique<Pim::HostCallRecorder>(std::make_unique<Pim::PlatformEditor>()));
        return true;
    }
#ifdef PIM_HAVE_JNI
    JavaVM* vm = Pim::JavaVirtualMachine::Start(options.javaHost);
    if (!vm) {
        error = "the Java VM could not be started for --java-host " + options.javaHost;
        return false;
    }
    Pim::PlatformAndroid::SetJavaVM(vm);
    auto bridge = std::make_unique<Pim::PlatformAndroid>();
    // Install comes only after this check, so a failure here leaves the current platform as it
    // was.
    if (!bridge->Valid()) {
        error = std::string("the host class ") + Pim::PlatformAndroid::HELPER_CLASS +
                " is not on the class path " + options.javaHost;
        return false;
    }
    Pim::NativePlatform::Install(std::make_unique<Pim::HostCallRecorder>(std::move(bridge)));
    return true;
#else
    error = "this build has no Java bridge: install default-jdk-headless and build again";
    return false;
#endif
}

engine::Json HostCalls() {
    Pim::HostCallRecorder* recorder = Recorder();
    return recorder ? recorder->Calls() : engine::Json::array();
}

std::string ReportedEntrance() {
    Pim::HostCallRecorder* recorder = Recorder();
    return (recorder ? recorder->Inner() : Pim::NativePlatform::Instance()).GetEntrance();
}

std::string HostCommand(const std::string& command, const std::vector<std::string>& args) {
    if (command == "host") {
        if (args.empty() || args.size() > 2) return "usage: host MESSAGE [ARGUMENT]";
        // A command without an argument posts an empty string, so "host MESSAGE" still reaches the
        // receiver.
        Pim::HostMessages::Post(RECEIVER, args[0], args.size() > 1 ? args[1] : "");
        return "";
    }
    if (command == "ads") {
        if (args.size() != 1 || (args[0] != "auto" && args[0] != "hold")) return "usage: ads auto|hold";
        Pim::PlatformEditor* editor = Editor();
        if (!editor) return "ads: the Java host answers advertisements itself";
        editor->SetHoldAdvertisements(args[0] == "hold");
        return "";
    }
    return "unknown";
}

}  // namespace app
