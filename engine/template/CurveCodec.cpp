/*
 * Reads an animation curve from one of two JSON shapes: points, joined smoothly or linearly, or
 * keys that carry their own tangents. Decode picks the shape, rejects unknown members and passes
 * the list to List, which calls back a small reader for each entry; that reader gets its numbers
 * through Number. Errors go to the shared context along the way, and an empty optional travels
 * back up, so a curve is built only when every part was read.
 */
#include "engine/template/CurveCodec.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
namespace {

constexpr std::string_view CURVE_FORMS =
    "a curve as {\"points\": [{\"time\", \"value\"}, ...], \"smooth\": true} or "
    "{\"keys\": [{\"time\", \"value\", \"inTangent\", \"outTangent\"}, ...]}";

// Every member of object is one of the allowed names; the others are errors.
bool OnlyMembers(const Json& object, std::initializer_list<std::string_view> allowed, ReadContext& ctx) {
    // The loop does not stop at the first unknown name, so each one is reported. Callers must pass
    // an object: Decode checks this for the curve itself and List for each entry.
    bool fits = true;
    for (const auto& [name, value] : object.items()) {
        bool known = false;
        for (std::string_view allowedName : allowed) known = known || name == allowedName;
        if (!known) {
            ctx.Error("unknown member \"" + name + "\" of a curve");
            fits = false;
        }
    }
    return fits;
}

// A finite number member; absent gives fallback when one is given, an error otherwise.
std::optional<float> Number(const Json& object, const char* name, std::optional<float> fallback,
                            ReadContext& ctx) {
    // Opened before the lookup, so that the error for an absent member is recorded under its name
    // too.
    auto scope = ctx.Member(name);
    const auto found = object.find(name);
    // Only an absent member takes the fallback. One that is present but null goes on to the float
    // codec, which reports it as not a number.
    if (found == object.end()) {
        if (!fallback) ctx.Error(std::string("missing \"") + name + "\"");
        return fallback;
    }
    auto value = Codec<float>::Decode(*found, ctx);
    // This catches NaN, for which the range comparison in the float codec is false.
    if (value && !std::isfinite(*value)) {
        ctx.Error(Expected("a finite number", *found));
        return std::nullopt;
    }
    return value;
}

// The elements of a non-empty list member, each read by readOne; nothing when any does not fit.
template <class T, class ReadOne>
std::optional<std::vector<T>> List(const Json& list, const char* name, ReadContext& ctx, ReadOne readOne) {
    auto scope = ctx.Member(name);
    if (!list.is_array() || list.empty()) {
        ctx.Error(Expected("a list of at least one entry", list));
        return std::nullopt;
    }
    std::vector<T> items;
    bool fits = true;
    for (size_t i = 0; i < list.size(); ++i) {
        auto index = ctx.Index(i);
        std::optional<T> item;
        // readOne runs only on objects, so the readers can look up members without checking the
        // type again.
        if (list[i].is_object()) item = readOne(list[i]);
        else ctx.Error(Expected("an object", list[i]));
        if (item) items.push_back(*item);
        else fits = false;
    }
    if (!fits) return std::nullopt;
    return items;
}

}  // namespace

std::optional<EaseCurve> Codec<EaseCurve>::Decode(const Json& json, ReadContext& ctx) {
    const bool hasPoints = json.is_object() && json.contains("points");
    const bool hasKeys = json.is_object() && json.contains("keys");
    // Equal flags mean neither shape or both at once. A value that is not an object makes both
    // false, so the number 5 and an object with both lists end in the same error.
    if (hasPoints == hasKeys) {
        ctx.Error(Expected(CURVE_FORMS, json));
        return std::nullopt;
    }
    if (hasKeys) {
        // The smooth flag belongs to the points shape, so {"keys": [...], "smooth": true} is
        // refused here, before any key is read.
        if (!OnlyMembers(json, {"keys"}, ctx)) return std::nullopt;
        auto keys = List<EaseCurve::Key>(json["keys"], "keys", ctx, [&ctx](const Json& entry) {
            std::optional<EaseCurve::Key> key;
            // Returns the empty key rather than nullopt, since both returns of the lambda must
            // have the same type for its result to be deduced.
            if (!OnlyMembers(entry, {"time", "value", "inTangent", "outTangent"}, ctx)) return key;
            const auto time = Number(entry, "time", std::nullopt, ctx);
            const auto value = Number(entry, "value", std::nullopt, ctx);
            // Tangents may be left out and then count as 0: {"time": 0, "value": 1} gives the key
            // {0, 1, 0, 0}. Time and value have no fallback and are required.
            const auto in = Number(entry, "inTangent", 0.0f, ctx);
            const auto out = Number(entry, "outTangent", 0.0f, ctx);
            if (time && value && in && out) key = EaseCurve::Key{*time, *value, *in, *out};
            return key;
        });
        if (!keys) return std::nullopt;
        return EaseCurve(std::move(*keys));
    }

    if (!OnlyMembers(json, {"points", "smooth"}, ctx)) return std::nullopt;
    // Points are joined smoothly unless the file says false. A flag of the wrong type ends the
    // read instead of falling back to this default.
    bool smooth = true;
    if (const auto found = json.find("smooth"); found != json.end()) {
        auto scope = ctx.Member("smooth");
        const auto flag = Codec<bool>::Decode(*found, ctx);
        if (!flag) return std::nullopt;
        smooth = *flag;
    }
    auto points = List<EaseCurve::Point>(json["points"], "points", ctx, [&ctx](const Json& entry) {
        std::optional<EaseCurve::Point> point;
        if (!OnlyMembers(entry, {"time", "value"}, ctx)) return point;
        // Both numbers are read before the test, so an entry lacking time and value reports both.
        const auto time = Number(entry, "time", std::nullopt, ctx);
        const auto value = Number(entry, "value", std::nullopt, ctx);
        if (time && value) point = EaseCurve::Point{*time, *value};
        return point;
    });
    if (!points) return std::nullopt;
    return smooth ? EaseCurve::Smooth(std::move(*points)) : EaseCurve::Linear(std::move(*points));
}

}  // namespace engine
