#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "frame/events/EventOwner.h"

namespace Pim {

// One listener: the callback and the owner that identifies it.
template <class Action>
struct BasicEventStruct {
    Action action;
    EventOwner o;
    // Set when the listener is removed while its event is being sent; the entry is dropped afterwards.
    bool removed = false;
};

// The listeners of one event in registration order. A deque keeps every entry in place while
// listeners are appended during a send, so a running callback is never moved or destroyed.
template <class Action>
struct BasicEventCluster {
    std::deque<BasicEventStruct<Action>> events;
    // Sends of this event in progress; entries are only erased while it is zero.
    int dispatching = 0;
    // Whether some entry is marked removed or has a destroyed owner.
    bool needsPrune = false;
};

// The publish/subscribe store shared by the event managers: one owner holds at most one listener per
// event, removal goes by owner, and a send calls the listeners that were registered when it began,
// in order, skipping those removed meanwhile (listeners added during a send are called from the next).
// The name of an event key for a log line: a string as it is, an enumeration as its number.
template <class Id>
std::string DescribeKey(const Id& id) {
    if constexpr (std::is_enum_v<Id>) return std::to_string(static_cast<long long>(id));
    else return std::string(id);
}

template <class Key, class Action>
class BasicEventBus {
public:
    using Cluster = BasicEventCluster<Action>;

    // Appends a listener unless the owner already holds one for this event.
    template <class Id>
    void Add(const Id& id, Action action, EventOwner o) {
        auto found = dic.lower_bound(id);
        if (found == dic.end() || dic.key_comp()(id, found->first)) {
            found = dic.emplace_hint(found, Key(id), Cluster{});
        }
        Cluster& cluster = found->second;
        Prune(cluster);
        for (const auto& entry : cluster.events) {
            if (Matches(entry, o)) return;
        }
        cluster.events.push_back({std::move(action), std::move(o), false});
    }

    // Removes the first listener of the owner; the cluster stays even when it becomes empty.
    template <class Id>
    void Remove(const Id& id, const EventOwner& o) {
        auto found = dic.find(id);
        if (found == dic.end()) return;
        Cluster& cluster = found->second;
        Prune(cluster);
        for (auto entry = cluster.events.begin(); entry != cluster.events.end(); ++entry) {
            if (!Matches(*entry, o)) continue;
            if (cluster.dispatching > 0) {
                entry->removed = true;
                cluster.needsPrune = true;
            } else {
                cluster.events.erase(entry);
            }
            return;
        }
    }

    // Calls every listener whose owner and action are both present, in registration order.
    template <class Id, class... Args>
    void Send(const Id& id, const Args&... args) {
        auto found = dic.find(id);
        if (found == dic.end()) return;
        Cluster& cluster = found->second;
        SendScope scope(*this, cluster);
        const std::uint64_t startGeneration = generation;
        const std::size_t count = cluster.events.size();
        for (std::size_t i = 0; i < count; ++i) {
            auto& entry = cluster.events[i];
            if (entry.removed || !entry.action) continue;
            if (!entry.o.IsPresent()) {
                if (entry.o.IsGone()) cluster.needsPrune = true;
                continue;
            }
            // A failing listener is reported and the others still hear the event.
            try {
                entry.action(args...);
            } catch (const std::exception& e) {
                engine::Log::Error(std::string(e.what()) + "\nlistener of event " + DescribeKey(id));
            } catch (...) {
                engine::Log::Error("unknown exception\nlistener of event " + DescribeKey(id));
            }
            if (generation != startGeneration) return;
        }
    }

    // Listeners registered for the event, not counting removed ones or those whose owner was destroyed.
    template <class Id>
    std::size_t ListenerCount(const Id& id) const {
        auto found = dic.find(id);
        if (found == dic.end()) return 0;
        std::size_t count = 0;
        for (const auto& entry : found->second.events) {
            if (!entry.removed && !entry.o.IsGone()) ++count;
        }
        return count;
    }

    // Forgets every event. During a send the old listeners are kept alive until the send unwinds,
    // and the send stops after the running callback.
    void Reset() {
        ++generation;
        if (depth > 0) retired.push_back(std::move(dic));
        dic.clear();
    }

private:
    using Map = std::map<Key, Cluster, std::less<>>;

    class SendScope {
    public:
        SendScope(BasicEventBus& owner, Cluster& sent) : bus(owner), cluster(sent) {
            ++bus.depth;
            ++cluster.dispatching;
        }
        ~SendScope() {
            --cluster.dispatching;
            bus.Prune(cluster);
            if (--bus.depth == 0) bus.retired.clear();
        }
        SendScope(const SendScope&) = delete;
        SendScope& operator=(const SendScope&) = delete;

    private:
        BasicEventBus& bus;
        Cluster& cluster;
    };

    static bool Matches(const BasicEventStruct<Action>& entry, const EventOwner& o) {
        return !entry.removed && !entry.o.IsGone() && entry.o == o;
    }

    // Drops removed entries and those whose owner was destroyed, so a new owner at a reused address is
    // not mistaken for the old one; never while the event is being sent.
    static void Prune(Cluster& cluster) {
        if (cluster.dispatching > 0 || !cluster.needsPrune) return;
        std::erase_if(cluster.events, [](const auto& entry) { return entry.removed || entry.o.IsGone(); });
        cluster.needsPrune = false;
    }

    Map dic;
    std::vector<Map> retired;
    int depth = 0;
    std::uint64_t generation = 0;
};

// The callback of a listener; it receives the payload of the send.
using EventAction = std::function<void(const std::any&)>;
using EventStruct = BasicEventStruct<EventAction>;
using EventCluster = BasicEventCluster<EventAction>;

// The process-wide event bus keyed by event name (see EventID). Main loop only.
class EventManager {
public:
    // Sent by the view manager after a view has opened.
    static constexpr std::string_view EVENT_UI_OPEN = "EVENT_UI_OPEN";
    // Sent by the view manager after a view has been removed.
    static constexpr std::string_view EVENT_UI_CLOSE = "EVENT_UI_CLOSE";

    // Registers action for id on behalf of o; a second registration of the same owner is ignored.
    static void addEventListener(std::string_view id, EventAction action, EventOwner o);
    // Removes the listener of o for id; action is not consulted.
    static void removeEventListener(std::string_view id, const EventAction& action, const EventOwner& o);
    // Calls the listeners of id with param, skipping those without an owner or an action; a listener may
    // add or remove listeners meanwhile: the send calls those registered when it began, less those removed.
    static void sendEvent(std::string_view id, const std::any& param = {});
    // Does nothing; listeners leave with their owners.
    static void removeAll();

    // Listeners currently registered for id whose owner has not been destroyed.
    static std::size_t ListenerCount(std::string_view id);
};

}  // namespace Pim
