// On the phone the app loads the module's library into its own VM, which hands itself over here.
#ifdef __ANDROID__
#include "host/PlatformAndroid.h"

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    Pim::PlatformAndroid::SetJavaVM(vm);
    return JNI_VERSION_1_6;
}
#endif
