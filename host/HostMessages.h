#pragma once

#include <string>

namespace Pim {

// What receives the host's messages: a component on the scene object the host addresses by name.
class HostMessageReceiver {
public:
    virtual ~HostMessageReceiver() = default;
    // Handles one message; false when the receiver does not know it.
    virtual bool OnHostMessage(const std::string& message, const std::string& argument) = 0;
};

// The host's messages to the module. Any thread may post; the messages are delivered on the main
// loop, in the order posted, at the start of the next frame, to the receivers on the root object
// named `receiver`. A message nobody knows, or to a receiver that does not exist, is a warning line.
class HostMessages {
public:
    // Hooks delivery into the main loop; called once on the main loop before the host can post
    // (the receiver does it when it wakes).
    static void Attach();
    static void Post(std::string receiver, std::string message, std::string argument);
    // Delivers what was posted before this call; the main loop calls it at every frame start.
    static void DeliverPending();
    static bool HasPending();
};

}  // namespace Pim

// The same entry point for C callers (the host's native side): UTF-8 strings, any may be null.
extern "C" void PimHostSendMessage(const char* receiver, const char* message, const char* argument);
