#pragma once

#include "engine/core/MainLoop.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenNode.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Object;

// Plays every tween. Registered once on the main loop's Tweens phase; each tween advances by the
// time of its clock (game time, or unscaled time when asked) since its last update, so a tween made
// during a frame starts counting from that frame. A services reset kills every tween without callbacks.
class TweenService {
public:
    static TweenService& Instance();

    // The ease of tweens made from now on; OutQuad until set.
    Ease DefaultEase() const { return defaultEase; }
    void SetDefaultEase(Ease ease) { defaultEase = ease; }

    // Kills the tweens with an id, or those animating an object (as their own target or a nested
    // tween's); complete first plays them to their end. Each returns how many tweens it ended.
    int KillById(int id, bool complete = false);
    int KillById(std::string_view id, bool complete = false);
    int KillTarget(const Object* target, bool complete = false);
    void KillAll();
    int PauseById(int id);
    int PauseById(std::string_view id);
    int PauseTarget(const Object* target);
    int PlayById(int id);
    int PlayById(std::string_view id);
    int PlayTarget(const Object* target);
    int CompleteById(int id);
    int CompleteById(std::string_view id);

    // Whether a live tween animates the object.
    bool IsTweening(const Object* target) const;
    // Live tweens at the top level (a sequence counts once).
    size_t ActiveCount() const;

    // The Tweens phase of a frame.
    void Update();
    // Kills every tween without callbacks and restores the default ease.
    void Reset();

    // For the tween handles.
    void Add(std::shared_ptr<detail::TweenNode> node);
    void Kill(detail::TweenNode& root, bool complete);
    void Complete(detail::TweenNode& root);

private:
    TweenService();

    template <class Match, class Action>
    int ForEach(Match match, Action action);
    void Advance(detail::TweenNode& root, double toSeconds);
    void Finish(detail::TweenNode& root);
    void Sweep();

    std::vector<std::shared_ptr<detail::TweenNode>> roots;
    std::vector<std::shared_ptr<detail::TweenNode>> added;
    Ease defaultEase = Ease::OutQuad;
    bool updating = false;
    bool resetPending = false;
    MainLoop::HookId hook;
};

}  // namespace engine
