/*
 * Turns a target, a getter, a setter, an end value and a length into a playing tween, and returns
 * a handle to it. The factories for scene objects, graphics and canvas groups first refuse a null
 * pointer, then pass two small lambdas to Start, which builds the node, binds it to the target and
 * adds it to the service. The lambdas hold raw pointers, so that binding is what ties a tween to
 * the life of what it animates. Handles hold the node weakly and do not keep it alive.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/SequenceNode.h"
#include "engine/tween/TweenPool.h"
#include "engine/tween/TweenService.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

namespace engine {
namespace {

// NaN, infinity and negative lengths all become 0 with a warning, so -0.5 gives 0. A length of 0
// passes without one: such a tween has no cycles to walk and reaches its end as soon as its delay
// is over.
double Duration(const char* what, float seconds) {
    if (std::isfinite(seconds) && seconds >= 0) return seconds;
    Log::Warning(std::string("Tween.") + what + ": duration " + std::to_string(seconds) +
                 " is not >= 0; using 0");
    return 0;
}

// The getter and setter types are not deduced, so each lambda converts to the type that
// ValueTween<T> declares for it.
template <class T>
std::shared_ptr<detail::TweenNode> Start(const char* what, Object* target,
                                         typename detail::ValueTween<T>::Getter getter,
                                         typename detail::ValueTween<T>::Setter setter, T to, float seconds) {
    // Node and reference counts share one block from the tween allocator. A handle kept after the
    // tween has ended therefore still holds that block, though the node itself is destroyed.
    auto tween = std::allocate_shared<detail::ValueTween<T>>(detail::TweenAllocator<detail::ValueTween<T>>(),
                                                             std::move(getter), std::move(setter), to,
                                                             Duration(what, seconds));
    // Read once at creation: a later change of the default does not reach this tween, while
    // SetEase can still replace it.
    tween->ease.ease = TweenService::Instance().DefaultEase();
    // Null comes from To, ToInt and Value, which have no object; their watch list stays empty and
    // counts as alive. Setting target alone would not be enough, since TargetsAlive looks only at
    // the watched list.
    if (target) {
        tween->target = Ref<Object>(target);
        tween->AddTarget(tween->target);
    }
    TweenService::Instance().Add(tween);
    return tween;
}

// Must run before the pointer is used, because the factories dereference it for the transform
// straight afterwards. On false they return an empty handle, on which chained settings are logged
// and ignored.
bool Present(const char* what, const void* object) {
    if (object) return true;
    Log::Error(std::string("Tween.") + what + ": no object to animate");
    return false;
}

}  // namespace

TweenHandle Tween::LocalMove(SceneObject* object, Vec3 to, float seconds) {
    if (!Present("LocalMove", object)) return {};
    Transform* t = &object->GetTransform();
    return TweenHandle(Start<Vec3>(
        "LocalMove", object, [t] { return t->LocalPosition(); },
        [t](const Vec3& v) { t->SetLocalPosition(v); }, to, seconds));
}

TweenHandle Tween::Move(SceneObject* object, Vec3 to, float seconds) {
    if (!Present("Move", object)) return {};
    Transform* t = &object->GetTransform();
    return TweenHandle(Start<Vec3>(
        "Move", object, [t] { return t->Position(); }, [t](const Vec3& v) { t->SetPosition(v); }, to,
        seconds));
}

TweenHandle Tween::LocalMoveX(SceneObject* object, float to, float seconds) {
    if (!Present("LocalMoveX", object)) return {};
    Transform* t = &object->GetTransform();
    return TweenHandle(Start<float>(
        "LocalMoveX", object, [t] { return t->LocalPosition().x; },
        [t](const float& x) {
            // The whole position is read again at each write and only x replaced, so a LocalMoveY
            // can run alongside. Writing x = 5 while the position is (2, 7, 0) gives (5, 7, 0).
            Vec3 p = t->LocalPosition();
            p.x = x;
            t->SetLocalPosition(p);
        },
        to, seconds));
}

TweenHandle Tween::LocalMoveY(SceneObject* object, float to, float seconds) {
    if (!Present("LocalMoveY", object)) return {};
    Transform* t = &object->GetTransform();
    return TweenHandle(Start<float>(
        "LocalMoveY", object, [t] { return t->LocalPosition().y; },
        [t](const float& y) {
            Vec3 p = t->LocalPosition();
            p.y = y;
            t->SetLocalPosition(p);
        },
        to, seconds));
}

TweenHandle Tween::MoveX(SceneObject* object, float to, float seconds) {
    if (!Present("MoveX", object)) return {};
    Transform* t = &object->GetTransform();
    return TweenHandle(Start<float>(
        "MoveX", object, [t] { return t->Position().x; },
        [t](const float& x) {
            // The current position is fetched again here for the same reason: a copy taken when
            // the tween was made would undo a MoveY running beside it.
            Vec3 p = t->Position();
            p.x = x;
            t->SetPosition(p);
        },
        to, seconds));
}

TweenHandle Tween::MoveY(SceneObject* object, float to, float seconds) {
    if (!Present("MoveY", object)) return {};
    Transform* t = &object->GetTransform();
    return TweenHandle(Start<float>(
        "MoveY", object, [t] { return t->Position().y; },
        [t](const float& y) {
            Vec3 p = t->Position();
            p.y = y;
            t->SetPosition(p);
        },
        to, seconds));
}

TweenHandle Tween::Scale(SceneObject* object, Vec3 to, float seconds) {
    if (!Present("Scale", object)) return {};
    Transform* t = &object->GetTransform();
    return TweenHandle(Start<Vec3>(
        "Scale", object, [t] { return t->LocalScale(); }, [t](const Vec3& v) { t->SetLocalScale(v); }, to,
        seconds));
}

// A factor of 2 becomes (2, 2, 2). The null check and the length check happen in the overload
// called here.
TweenHandle Tween::Scale(SceneObject* object, float to, float seconds) {
    return Scale(object, Vec3{to, to, to}, seconds);
}

// Angles are treated as plain numbers, with no search for the shorter way round: from 350 to 10
// the angle falls through 180 instead of crossing 360.
TweenHandle Tween::LocalRotate(SceneObject* object, Vec3 toDegrees, float seconds) {
    if (!Present("LocalRotate", object)) return {};
    Transform* t = &object->GetTransform();
    return TweenHandle(Start<Vec3>(
        "LocalRotate", object, [t] { return t->LocalEulerAngles(); },
        [t](const Vec3& v) { t->SetLocalEulerAngles(v); }, toDegrees, seconds));
}

// Alpha is written too, so a Fade on the same graphic at the same time competes with this tween,
// and the later write in a frame wins.
TweenHandle Tween::Tint(Graphic* graphic, Color to, float seconds) {
    if (!Present("Tint", graphic)) return {};
    return TweenHandle(Start<Color>(
        "Tint", graphic, [graphic] { return graphic->GetColor(); },
        [graphic](const Color& c) { graphic->SetColor(c); }, to, seconds));
}

TweenHandle Tween::Fade(Graphic* graphic, float toAlpha, float seconds) {
    if (!Present("Fade", graphic)) return {};
    return TweenHandle(Start<float>(
        "Fade", graphic, [graphic] { return graphic->GetAlpha(); },
        [graphic](const float& a) { graphic->SetAlpha(a); }, toAlpha, seconds));
}

TweenHandle Tween::Fade(CanvasGroup* group, float toAlpha, float seconds) {
    if (!Present("Fade", group)) return {};
    return TweenHandle(Start<float>(
        "Fade", group, [group] { return group->GetAlpha(); }, [group](const float& a) { group->SetAlpha(a); },
        toAlpha, seconds));
}

// Nothing is watched until SetTarget is called, so whatever the two functions capture must outlive
// the tween. Both are checked here because calling an empty std::function throws.
TweenHandle Tween::To(std::function<float()> getter, std::function<void(float)> setter, float to,
                      float seconds) {
    if (!getter || !setter) {
        Log::Error("Tween.To: a getter and a setter are needed");
        return {};
    }
    return TweenHandle(Start<float>(
        "To", nullptr, std::move(getter), [set = std::move(setter)](const float& v) { set(v); }, to,
        seconds));
}

TweenHandle Tween::ToInt(std::function<int()> getter, std::function<void(int)> setter, int to,
                         float seconds) {
    if (!getter || !setter) {
        Log::Error("Tween.ToInt: a getter and a setter are needed");
        return {};
    }
    return TweenHandle(Start<int>(
        "ToInt", nullptr, std::move(getter), [set = std::move(setter)](const int& v) { set(v); }, to,
        seconds));
}

// The getter returns the captured start, so no outside state is read. An empty onValue is allowed,
// unlike in To: the tween then writes nothing and serves as a timer for its callbacks.
TweenHandle Tween::Value(double from, double to, float seconds, std::function<void(double)> onValue) {
    auto write = [set = std::move(onValue)](const double& v) {
        if (set) set(v);
    };
    return TweenHandle(Start<double>(
        "Value", nullptr, [from] { return from; }, std::move(write), to, seconds));
}

// While empty and without a delay its total length is 0, so the first Goto would complete it. That
// is why items have to be placed before the next update.
SequenceHandle Tween::Sequence() {
    auto sequence =
        std::allocate_shared<detail::SequenceNode>(detail::TweenAllocator<detail::SequenceNode>());
    TweenService::Instance().Add(sequence);
    return SequenceHandle(sequence);
}

}  // namespace engine
