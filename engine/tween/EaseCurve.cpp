/*
 * Builds keyframe lists in time order and evaluates them. The two point-based factories only work
 * out tangents and then pass through the key constructor, which drops unusable keys, sorts the
 * rest and falls back to a straight line if none remain. Evaluate depends on that order for its
 * binary search.
 */
#include "engine/tween/EaseCurve.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// The sort is stable, so points sharing a time keep their given order and form a step from the
// first value to the last.
std::vector<EaseCurve::Point> SortedPoints(std::vector<EaseCurve::Point> points) {
    std::stable_sort(points.begin(), points.end(),
                     [](const EaseCurve::Point& a, const EaseCurve::Point& b) { return a.time < b.time; });
    return points;
}

// Points at the same time give slope 0 instead of a division by zero.
float Slope(const EaseCurve::Point& a, const EaseCurve::Point& b) {
    const float span = b.time - a.time;
    return span > 0 ? (b.value - a.value) / span : 0.0f;
}

bool Finite(const EaseCurve::Key& key) {
    return std::isfinite(key.time) && std::isfinite(key.value) && std::isfinite(key.inTangent) &&
           std::isfinite(key.outTangent);
}

}  // namespace

EaseCurve::EaseCurve() : keys{{0, 0, 1, 1}, {1, 1, 1, 1}} {}

EaseCurve::EaseCurve(std::vector<Key> source) {
    const size_t given = source.size();
    // Must come before the sort: a NaN time would break the ordering that the comparison has to
    // provide.
    std::erase_if(source, [](const Key& key) { return !Finite(key); });
    if (source.size() != given)
        Log::Warning("EaseCurve: dropped " + std::to_string(given - source.size()) +
                     " key(s) that are not finite");
    if (source.empty()) {
        Log::Warning("EaseCurve: no keys; using the straight line from 0 to 1");
        *this = EaseCurve();
        return;
    }
    std::stable_sort(source.begin(), source.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
    keys = std::move(source);
}

EaseCurve EaseCurve::Linear(std::vector<Point> points) {
    points = SortedPoints(std::move(points));
    std::vector<Key> keys;
    keys.reserve(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        // A Hermite segment whose two tangents equal its own slope is a straight line, so each key
        // takes its slopes from the segments on either side. For (0, 0), (1, 2), (3, 2) the middle
        // key gets 2 in and 0 out.
        const float in = i > 0 ? Slope(points[i - 1], points[i]) : 0.0f;
        const float out = i + 1 < points.size() ? Slope(points[i], points[i + 1]) : 0.0f;
        keys.push_back({points[i].time, points[i].value, in, out});
    }
    return EaseCurve(std::move(keys));
}

EaseCurve EaseCurve::Smooth(std::vector<Point> points) {
    points = SortedPoints(std::move(points));
    const size_t n = points.size();
    std::vector<float> tangents(n, 0.0f);
    if (n > 1) {
        std::vector<float> secants(n - 1);
        for (size_t i = 0; i + 1 < n; ++i) secants[i] = Slope(points[i], points[i + 1]);
        tangents[0] = secants[0];
        tangents[n - 1] = secants[n - 2];
        // Inner points take the mean of the neighbouring slopes, so 1 and 3 give 2. Where the
        // slopes differ in sign or one is 0, the point is a peak, a dip or a flat edge, and a
        // level tangent keeps the curve from passing it.
        for (size_t i = 1; i + 1 < n; ++i)
            tangents[i] = secants[i - 1] * secants[i] > 0 ? (secants[i - 1] + secants[i]) / 2 : 0.0f;
        // Fritsch-Carlson: shorten tangents that would carry a segment past its end points.
        for (size_t i = 0; i + 1 < n; ++i) {
            // A level segment stays level only with zero tangents at both ends; this also avoids
            // dividing by zero below.
            if (secants[i] == 0) {
                tangents[i] = tangents[i + 1] = 0;
                continue;
            }
            const float alpha = tangents[i] / secants[i];
            const float beta = tangents[i + 1] / secants[i];
            const float length = alpha * alpha + beta * beta;
            // Keeps (alpha, beta) within a circle of radius 3. With slope 1, tangents 4 and 3 have
            // squared length 25, so tau is 0.6 and they become 2.4 and 1.8. Tangents only shrink
            // here, so segments already handled stay within the limit.
            if (length > 9) {
                const float tau = 3 / std::sqrt(length);
                tangents[i] = tau * alpha * secants[i];
                tangents[i + 1] = tau * beta * secants[i];
            }
        }
    }
    std::vector<Key> keys;
    keys.reserve(n);
    for (size_t i = 0; i < n; ++i)
        keys.push_back({points[i].time, points[i].value, tangents[i], tangents[i]});
    return EaseCurve(std::move(keys));
}

float EaseCurve::Evaluate(float time) const {
    // The constructors leave at least one key, but a curve that was moved from can be empty.
    if (keys.empty()) return time;
    if (std::isnan(time) || time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key later than time. The two returns above ensure that it is neither the
    // first key nor past the end, so both neighbours exist.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Key& key) { return t < key.time; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    const float span = b.time - a.time;
    if (!(span > 0)) return b.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // The tangents are per unit of time while s runs 0..1 over the segment, hence the factor span.
    // At s = 0.5 the weights are 0.5, 0.125, 0.5 and -0.125.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace engine
