#pragma once

#include "app/UiAccess.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectF.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

// The screen shapes players have and where the mini-games' parts stand on them, for the tests
// that nothing of a mini-game's screens leaves the screen or lies over another part.
namespace shape_test {

struct Shape {
    const char* name;
    int width;
    int height;
};

// Phones from 9:16 to 9:21, a large 9:19.5 phone, a 3:4 tablet and a very tall window.
inline constexpr Shape SHAPES[] = {
    {"Phone9x16", 720, 1280},       {"Phone9x19_5", 720, 1560}, {"Phone9x21", 720, 1680},
    {"Phone1080x2340", 1080, 2340}, {"Tablet3x4", 960, 1280},   {"Tall3x10", 720, 2400},
};

inline void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.width << " x " << shape.height; }

inline std::string ShapeName(const testing::TestParamInfo<Shape>& info) { return info.param.name; }

// Half a design unit of rounding either way.
inline constexpr float SLACK = 0.5f;

// An object's rectangle in design units, origin top left; empty for one without a place.
inline engine::RectF DesignRect(const engine::SceneObject& object) {
    const auto rect = app::ui_access::ScreenRect(object);
    if (!rect) return {};
    const float design = 1.0f / std::max(app::ui_access::ScaleFactor(), 1e-6f);
    return {(*rect)[0] * design, (*rect)[1] * design, (*rect)[2] * design, (*rect)[3] * design};
}

// The screen in design units.
inline engine::RectF DesignScreen(const Shape& shape) {
    const float design = 1.0f / std::max(app::ui_access::ScaleFactor(), 1e-6f);
    return {0, 0, static_cast<float>(shape.width) * design, static_cast<float>(shape.height) * design};
}

inline std::string Describe(const engine::RectF& r) {
    std::ostringstream out;
    out << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
    return out.str();
}

inline bool Inside(const engine::RectF& inner, const engine::RectF& outer) {
    return inner.x >= outer.x - SLACK && inner.y >= outer.y - SLACK && inner.XMax() <= outer.XMax() + SLACK &&
           inner.YMax() <= outer.YMax() + SLACK;
}

inline bool Overlap(const engine::RectF& a, const engine::RectF& b) {
    const engine::RectF both = engine::RectF::Intersect(a, b);
    return both.width > SLACK && both.height > SLACK;
}

// The object at a path below root; a failure naming the path when there is none.
inline engine::SceneObject* At(engine::SceneObject& root, const std::string& path) {
    engine::SceneObject* found = root.Find(path);
    EXPECT_NE(found, nullptr) << "no object at " << path;
    return found;
}

// Each part lies inside the bounds, and no two parts overlap.
inline void ExpectApart(engine::SceneObject& root, const engine::RectF& bounds, const std::string& boundsName,
                        std::initializer_list<const char*> parts, const std::string& where) {
    std::vector<std::pair<std::string, engine::RectF>> placed;
    for (const char* part : parts) {
        const engine::SceneObject* object = At(root, part);
        if (!object) continue;
        const engine::RectF r = DesignRect(*object);
        EXPECT_TRUE(Inside(r, bounds)) << where << part << " at " << Describe(r) << " leaves " << boundsName
                                       << " at " << Describe(bounds);
        for (const auto& [other, at] : placed)
            EXPECT_FALSE(Overlap(r, at))
                << where << part << " at " << Describe(r) << " lies over " << other << " at " << Describe(at);
        placed.emplace_back(part, r);
    }
}

// The same, inside the rectangle of the object at frame.
inline void ExpectApart(engine::SceneObject& root, const std::string& frame,
                        std::initializer_list<const char*> parts, const std::string& where) {
    if (const engine::SceneObject* outer = At(root, frame))
        ExpectApart(root, DesignRect(*outer), frame, parts, where);
}

}  // namespace shape_test
