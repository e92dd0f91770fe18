#pragma once

#include <jni.h>

#include <string>
#include <vector>

namespace Pim {

// A Java VM started inside this process, for desktop runs against a Java host and for tests; on
// the phone the VM is the app's own. The VM library is loaded only when a VM is asked for, so a
// run without Java never maps it. A process can start one VM, ever: later calls give that one.
class JavaVirtualMachine {
public:
    // Starts the VM with a class path and further options (such as "-Xcheck:jni"), and attaches
    // the calling thread; null (with an error line) when the VM library or the VM cannot be had.
    static JavaVM* Start(const std::string& classPath, const std::vector<std::string>& options = {});
    static JavaVM* Current();
};

}  // namespace Pim
