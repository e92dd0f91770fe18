#pragma once

#include <vector>

namespace engine {

// A curve through keyframes, evaluated by cubic Hermite segments between neighbouring keys; before the
// first key and after the last it holds the end values. Used as a custom ease (time fraction to
// progress) or on its own, e.g. the distance curve of a reel's spin.
class EaseCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        // Slopes (value per time) arriving at and leaving the key.
        float inTangent = 0;
        float outTangent = 0;
    };
    struct Point {
        float time = 0;
        float value = 0;
    };

    // The straight line from (0, 0) to (1, 1).
    EaseCurve();
    // Keys with their own tangents; they are sorted by time.
    explicit EaseCurve(std::vector<Key> keys);
    // Straight lines from point to point.
    static EaseCurve Linear(std::vector<Point> points);
    // A smooth curve through the points that never overshoots them: between two points it stays
    // within their values, so a rising set of points gives a rising curve.
    static EaseCurve Smooth(std::vector<Point> points);

    float Evaluate(float time) const;
    float operator()(float time) const { return Evaluate(time); }
    const std::vector<Key>& Keys() const { return keys; }

private:
    std::vector<Key> keys;
};

}  // namespace engine
