/*
 * Carries messages from any thread to components in the current scene. Post queues them under a
 * lock and wakes the main loop, whose frame-start hook takes the whole queue and delivers it.
 * Attach must have run for that hook to exist; messages posted earlier wait in the queue.
 */
#include "host/HostMessages.h"

#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"

#include <deque>
#include <exception>
#include <mutex>
#include <vector>

namespace Pim {
namespace {

struct Message {
    std::string receiver;
    std::string message;
    std::string argument;
};

struct Queue {
    std::mutex mutex;
    std::deque<Message> messages;
};

// Safe to reach from any thread: only the queue itself, behind its lock.
Queue& State() {
    static Queue queue;
    return queue;
}

void Deliver(const Message& m) {
    engine::SceneObject* target = engine::Scene::Current().Find(m.receiver);
    std::vector<HostMessageReceiver*> receivers;
    // An object already being destroyed counts as missing, so its messages end in the warning
    // below.
    if (target && !target->IsDestroying()) receivers = target->GetComponents<HostMessageReceiver>();
    if (receivers.empty()) {
        engine::Log::Warning("Host message \"" + m.message + "\" to an unknown receiver \"" + m.receiver +
                             "\"");
        return;
    }
    bool known = false;
    for (HostMessageReceiver* receiver : receivers) {
        try {
            // The call stands left of the "or" so that each receiver gets the message even after
            // an earlier one has known it.
            known = receiver->OnHostMessage(m.message, m.argument) || known;
        } catch (const std::exception& e) {
            engine::Log::Error(std::string(e.what()) + "\nhost message " + m.message);
            // A receiver that throws did recognise the message, so no "unknown" warning follows,
            // and the remaining receivers still get their turn.
            known = true;
        }
    }
    if (!known)
        engine::Log::Warning("Host message \"" + m.message + "\" is unknown to \"" + m.receiver + "\"");
}

}  // namespace

void HostMessages::Attach() {
    // The static's initialiser runs once, so repeated calls do not add a second hook.
    static const bool attached = [] {
        engine::Services::Register("HostMessages", [] {
            std::lock_guard lock(State().mutex);
            State().messages.clear();
        });
        auto& loop = engine::MainLoop::Instance();
        loop.AddHook(engine::MainLoop::Phase::FrameStart, [] { HostMessages::DeliverPending(); });
        loop.AddWorkProbe([]() -> std::optional<double> {
            // Reports zero delay while messages wait, and no work otherwise.
            if (HostMessages::HasPending()) return 0.0;
            return std::nullopt;
        });
        return true;
    }();
    (void)attached;
}

void HostMessages::Post(std::string receiver, std::string message, std::string argument) {
    Queue& queue = State();
    {
        std::lock_guard lock(queue.mutex);
        queue.messages.push_back({std::move(receiver), std::move(message), std::move(argument)});
    }
    engine::MainLoop::Instance().Wake();
}

void HostMessages::DeliverPending() {
    Queue& queue = State();
    std::unique_lock lock(queue.mutex);
    // Most frames have no message: nothing is made for them.
    if (queue.messages.empty()) return;
    std::deque<Message> batch;
    // Swapping under the lock and delivering outside it lets a receiver call Post without
    // deadlock; what it posts waits for the next delivery.
    batch.swap(queue.messages);
    lock.unlock();
    for (const Message& m : batch) Deliver(m);
}

bool HostMessages::HasPending() {
    Queue& queue = State();
    std::lock_guard lock(queue.mutex);
    return !queue.messages.empty();
}

}  // namespace Pim

extern "C" void PimHostSendMessage(const char* receiver, const char* message, const char* argument) {
    // Building a std::string from a null pointer is undefined, so null becomes an empty text
    // first.
    Pim::HostMessages::Post(receiver ? receiver : "", message ? message : "", argument ? argument : "");
}
