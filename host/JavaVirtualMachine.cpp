/*
 * Loads the Java VM library at run time and starts at most one VM, which later callers share.
 * Start tries the candidate libraries in turn, creates the VM and keeps it with its class path;
 * Current only reads what Start has kept. Both take the same lock.
 */
#include "host/JavaVirtualMachine.h"

#include "engine/core/Log.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>

namespace Pim {
namespace {

using CreateVm = jint (*)(JavaVM**, void**, void*);

struct VmState {
    std::mutex mutex;
    JavaVM* vm = nullptr;
    std::string classPath;
};

VmState& State() {
    static VmState state;
    return state;
}

// The places libjvm.so may be: named by PIM_JVM_LIBRARY, below JAVA_HOME, where the build found
// it, and the loader's own search.
std::vector<std::string> Candidates() {
    std::vector<std::string> found;
    // The order is the priority: the first library that loads and has the create function wins.
    // Variables that are set but empty are ignored.
    if (const char* named = std::getenv("PIM_JVM_LIBRARY"); named && *named) found.emplace_back(named);
    if (const char* home = std::getenv("JAVA_HOME"); home && *home)
        found.push_back((std::filesystem::path(home) / "lib" / "server" / "libjvm.so").string());
#ifdef PIM_BUILT_JVM_LIBRARY
    found.emplace_back(PIM_BUILT_JVM_LIBRARY);
#endif
    found.emplace_back("libjvm.so");
    return found;
}

CreateVm LoadCreateFunction() {
    std::string failures;
    for (const std::string& library : Candidates()) {
        // The handle is not closed after success, because the returned function lives in that
        // library.
        void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_GLOBAL);
        if (!handle) {
            failures += "\n  " + library + ": " + dlerror();
            continue;
        }
        if (auto create = reinterpret_cast<CreateVm>(dlsym(handle, "JNI_CreateJavaVM"))) return create;
        failures += "\n  " + library + ": no JNI_CreateJavaVM";
    }
    engine::Log::Error("The Java VM library could not be loaded (set JAVA_HOME or PIM_JVM_LIBRARY):" +
                       failures);
    return nullptr;
}

}  // namespace

JavaVM* JavaVirtualMachine::Start(const std::string& classPath, const std::vector<std::string>& options) {
    VmState& state = State();
    // The lock is held through the whole start, so two threads cannot both create a VM, and
    // Current waits until the outcome is known.
    std::lock_guard lock(state.mutex);
    // JNI allows one VM per process, so a running one is returned even for another class path, and
    // the options passed this time have no effect.
    if (state.vm) {
        if (classPath != state.classPath)
            engine::Log::Warning("A Java VM is already running with the class path " + state.classPath +
                                 "; it is kept");
        return state.vm;
    }
    const CreateVm create = LoadCreateFunction();
    if (!create) return nullptr;
    std::vector<std::string> texts = {"-Djava.class.path=" + classPath,
                                      // Signals stay ours; the VM does not install handlers for them.
                                      "-Xrs"};
    texts.insert(texts.end(), options.begin(), options.end());
    std::vector<JavaVMOption> vmOptions;
    vmOptions.reserve(texts.size());
    // Each option points into the strings of texts, so texts must not change or go away before the
    // create call returns.
    for (std::string& text : texts) vmOptions.push_back({text.data(), nullptr});
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(vmOptions.size());
    args.options = vmOptions.data();
    // With this set to false, an option the VM does not recognise makes the start fail.
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    const jint code = create(&vm, reinterpret_cast<void**>(&env), &args);
    if (code != JNI_OK) {
        engine::Log::Error("The Java VM could not be started (JNI error " + std::to_string(code) + ")");
        return nullptr;
    }
    // Stored only after success, so a failed start leaves vm null and the next call tries again.
    state.vm = vm;
    state.classPath = classPath;
    return vm;
}

JavaVM* JavaVirtualMachine::Current() {
    VmState& state = State();
    std::lock_guard lock(state.mutex);
    return state.vm;
}

}  // namespace Pim
