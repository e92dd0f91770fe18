/*
 * Converts between JSON and the vector and colour types. The two vector decoders share one
 * template that checks length and range and reports the error itself, so they only unpack its
 * result. Colours take their own path, since they may also be hex text and their channels are
 * bounded. A failed decode gives nothing and leaves one error in the context, at the member path
 * current at that moment.
 */
#include "engine/template/MathCodecs.h"

#include <array>
#include <string_view>

namespace engine {
namespace {

// The numbers of a JSON array of one of the allowed lengths, as floats.
template <size_t N>
std::optional<std::array<float, N>> Floats(const Json& json, size_t minimum, std::string_view what,
                                           ReadContext& ctx) {
    std::array<float, N> values{};
    // An over-long array must fail here, before the loop, because the loop indexes values by the
    // JSON's own size.
    bool fits = json.is_array() && json.size() >= minimum && json.size() <= N;
    for (size_t i = 0; fits && i < json.size(); ++i) {
        const Json& item = json[i];
        // Compared as a double first: 1e39 is a valid JSON number but exceeds what a float can
        // hold, so it is refused before the narrowing.
        fits = item.is_number() && std::abs(item.get<double>()) <= std::numeric_limits<float>::max();
        if (fits) values[i] = item.get<float>();
    }
    if (fits) return values;
    ctx.Error(Expected(what, json));
    return std::nullopt;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Color> HexColor(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha starts at 1 for the six-digit form. "#FF8000" becomes 255/255, 128/255, 0/255 and the
    // untouched 1.
    std::array<float, 4> channels{1, 1, 1, 1};
    for (size_t i = 0; i < text.size(); i += 2) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        // HexDigit gives -1 for a character that is no hex digit, so one bad digit refuses the
        // whole text.
        if (high < 0 || low < 0) return std::nullopt;
        channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

constexpr std::string_view COLOR_FORMS = "a colour as [r, g, b, a] with channels 0 to 1 or \"RRGGBBAA\"";

}  // namespace

std::optional<Vec2> Codec<Vec2>::Decode(const Json& json, ReadContext& ctx) {
    const auto values = Floats<2>(json, 2, "[x, y]", ctx);
    if (!values) return std::nullopt;
    return Vec2{(*values)[0], (*values)[1]};
}

Json Codec<Vec2>::Encode(Vec2 value) {
    return Json::array({detail::FloatJson(value.x), detail::FloatJson(value.y)});
}

std::optional<Vec3> Codec<Vec3>::Decode(const Json& json, ReadContext& ctx) {
    const auto values = Floats<3>(json, 3, "[x, y, z]", ctx);
    if (!values) return std::nullopt;
    return Vec3{(*values)[0], (*values)[1], (*values)[2]};
}

Json Codec<Vec3>::Encode(Vec3 value) {
    return Json::array({detail::FloatJson(value.x), detail::FloatJson(value.y), detail::FloatJson(value.z)});
}

std::optional<Color> Codec<Color>::Decode(const Json& json, ReadContext& ctx) {
    if (json.is_string()) {
        if (auto color = HexColor(json.get_ref<const std::string&>())) return color;
        ctx.Error(Expected(COLOR_FORMS, json));
        return std::nullopt;
    }
    // A three-element array leaves the last channel at 1, which makes the colour opaque.
    std::array<float, 4> channels{1, 1, 1, 1};
    bool fits = json.is_array() && (json.size() == 3 || json.size() == 4);
    for (size_t i = 0; fits && i < json.size(); ++i) {
        fits = json[i].is_number() && json[i].get<double>() >= 0 && json[i].get<double>() <= 1;
        if (fits) channels[i] = json[i].get<float>();
    }
    if (!fits) {
        ctx.Error(Expected(COLOR_FORMS, json));
        return std::nullopt;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Json Codec<Color>::Encode(Color value) {
    return Json::array({detail::FloatJson(value.r), detail::FloatJson(value.g), detail::FloatJson(value.b),
                        detail::FloatJson(value.a)});
}

}  // namespace engine
