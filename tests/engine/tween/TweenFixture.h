#pragma once

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenService.h"
#include "tests/support/TestSupport.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::tween_test {

inline constexpr double FRAME = 1.0 / 60.0;

// A fresh module per test, a few scene objects, and a journal of callbacks stamped with their frame.
class TweenTest : public testing_support::ModuleTest {
protected:
    static SceneObject* Make(const char* name, SceneObject* parent = nullptr) {
        return SceneObject::Create(name, parent);
    }

    // A callback that writes "what@frame" to the journal.
    std::function<void()> Note(std::string what) {
        return [this, what = std::move(what)] {
            journal.push_back(what + "@" + std::to_string(Time::FrameCount()));
        };
    }
    // A callback that writes "what" alone, for comparing runs of different frame lengths.
    std::function<void()> Mark(std::string what) {
        return [this, what = std::move(what)] { journal.push_back(what); };
    }

    static float X(SceneObject* object) { return object->GetTransform().LocalPosition().x; }
    static float Y(SceneObject* object) { return object->GetTransform().LocalPosition().y; }

    std::vector<std::string> journal;
};

}  // namespace engine::tween_test
