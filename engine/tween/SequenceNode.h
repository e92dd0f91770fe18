#pragma once

#include "engine/tween/TweenNode.h"

#include <memory>
#include <vector>

namespace engine::detail {

// A timeline of nested tweens and callbacks, each placed at a start time. Moving the playhead visits
// every start and end it passes in time order, so one long step ends where many short ones would.
class SequenceNode final : public TweenNode {
public:
    double CycleDuration() const override { return duration; }
    bool IsSequence() const override { return true; }

    // Places a tween at a start time; the sequence then owns it.
    void Place(double at, std::shared_ptr<TweenNode> node);
    void PlaceCallback(double at, TweenCallback callback);
    // Moves everything placed so far later by the given seconds.
    void Shift(double seconds);
    void Extend(double seconds) { duration += seconds; }
    bool Contains(const TweenNode& node) const;

    // The end of the timeline, where Append places the next item.
    double duration = 0;
    // Where the last tween was placed; Join places the next one there too.
    double lastTweenStart = 0;

protected:
    void Seek(double from, double to, bool fire) override;
    void ResetContent() override;

private:
    struct Item {
        double start = 0;
        double length = 0;
        std::shared_ptr<TweenNode> node;
        TweenCallback callback;
        bool reached = false;
    };

    void Insert(Item item);
    // Brings every item to the sequence time at; false once the tree must stop.
    bool VisitForward(double at, bool fire);
    bool VisitBackward(double at, bool fire);

    std::vector<Item, TweenAllocator<Item>> items;
    std::vector<double, TweenAllocator<double>> stops;
};

}  // namespace engine::detail
