#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenNode.h"

#include <cmath>
#include <functional>
#include <utility>

namespace engine::detail {

// Interpolation of the tweened kinds of value; progress 0 and 1 give the ends exactly.
inline float Interpolate(float a, float b, float p) { return p == 0 ? a : p == 1 ? b : a + (b - a) * p; }
inline double Interpolate(double a, double b, float p) { return p == 0 ? a : p == 1 ? b : a + (b - a) * p; }
inline int Interpolate(int a, int b, float p) {
    if (p == 0) return a;
    if (p == 1) return b;
    return static_cast<int>(std::lround(static_cast<double>(a) + (static_cast<double>(b) - a) * p));
}
inline Vec3 Interpolate(Vec3 a, Vec3 b, float p) {
    return {Interpolate(a.x, b.x, p), Interpolate(a.y, b.y, p), Interpolate(a.z, b.z, p)};
}
inline Color Interpolate(Color a, Color b, float p) {
    return {Interpolate(a.r, b.r, p), Interpolate(a.g, b.g, p), Interpolate(a.b, b.b, p),
            Interpolate(a.a, b.a, p)};
}

template <class T>
T Offset(T a, T b) {
    return a + b;
}
template <>
inline Color Offset(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

// What every value tween has, whatever the type of its value.
class EasedTween : public TweenNode {
public:
    EaseSpec ease;
    // The end is an offset from the start value rather than a value of its own.
    bool relative = false;
};

// A tween of one value through a getter and a setter, from the value read when it starts to its end.
template <class T>
class ValueTween final : public EasedTween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter read, Setter write, T endValue, double seconds)
        : getter(std::move(read)), setter(std::move(write)), end(endValue), duration(seconds) {}

    double CycleDuration() const override { return duration; }

protected:
    void Enter() override {
        if (!TargetPresent()) return;
        from = getter ? getter() : T{};
        to = relative ? Offset(from, end) : end;
    }

    void Seek(double /*from*/, double time, bool /*fire*/) override {
        if (!TargetPresent() || !setter) return;
        const float t = duration > 0 ? static_cast<float>(time / duration) : 1.0f;
        setter(Interpolate(from, to, ease.Evaluate(t)));
    }

    bool Stateless() const override { return true; }

private:
    // A tween never touches a target that is gone; losing it ends the whole tree.
    bool TargetPresent() {
        if (Aborted()) return false;
        if (target.WasSet() && !target.Get()) {
            Root().targetLost = true;
            return false;
        }
        return true;
    }

    Getter getter;
    Setter setter;
    T end;
    double duration;
    T from{};
    T to{};
};

}  // namespace engine::detail
