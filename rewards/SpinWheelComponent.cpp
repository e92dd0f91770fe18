/*
 * Lays out wheel segments and turns the wheel by showing, frame by frame, the rotation that motion
 * computes. AddItem has to fill the wheel before Spine, which checks the settings and hands motion
 * its speeds and distances. Update then steps motion, redraws and raises completed in the frame
 * the wheel stops. In ManualStop mode the full-speed phase lasts until StopSpine ends it.
 */
#include "rewards/SpinWheelComponent.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/template/ComponentType.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Pim {
namespace {

// The slowing phase runs this many full turns before the chosen segment's offset.
constexpr int SLOW_TURNS = 2;
constexpr float HANDLE_SWING = 45;

void SetAngle(engine::SceneObject* object, float degrees) {
    if (object) object->GetTransform().SetLocalEulerAngles({0, 0, degrees});
}

}  // namespace

void SpinWheelComponent::Register() {
    engine::ComponentTypes::Register<SpinWheelComponent>(
        "SpinWheelComponent", engine::FieldSet<SpinWheelComponent>()
                                  .Add("mode", &SpinWheelComponent::mode)
                                  .Add("wheel", &SpinWheelComponent::wheel)
                                  .Add("container", &SpinWheelComponent::container)
                                  .Add("handle", &SpinWheelComponent::handle)
                                  .Add("spinSpeed", &SpinWheelComponent::spinSpeed)
                                  .Add("minSpinSpeed", &SpinWheelComponent::minSpinSpeed)
                                  .Add("spinRounds", &SpinWheelComponent::spinRounds)
                                  .Add("reverseWheelRotation", &SpinWheelComponent::reverseWheelRotation)
                                  .Add("reverseHandleRotation", &SpinWheelComponent::reverseHandleRotation)
                                  .Add("completed", &SpinWheelComponent::completed));
}

float SpinWheelComponent::SegmentDegree(size_t count) {
    if (count == 0) return 0;
    // Whole degrees on purpose: seven segments get 51 each and leave 3 degrees over.
    const int whole = 360 / static_cast<int>(count);
    return static_cast<float>(whole);
}

float SpinWheelComponent::HandleAngle(float rotation, float degree, bool reverse) {
    // An empty wheel has a degree of zero, which would make q zero and the divisions below
    // meaningless.
    if (degree <= 0) return 0;
    // With 60 degree segments q is 15: rotation -7.5 gives 22.5, -15 gives 45, -22.5 gives 22.5
    // again, and from -30 to the segment's end the clamp holds the result at 0. The absolute value
    // is needed because the rotation runs negative.
    const float a = std::min(std::fmod(std::fabs(rotation), degree), degree / 2);
    const float q = degree / 4;
    const float s = reverse ? -1.0f : 1.0f;
    if (a <= q) return s * HANDLE_SWING * a / q;
    return s * (HANDLE_SWING - HANDLE_SWING * (a - q) / q);
}

void SpinWheelComponent::AddItem(engine::SceneObject* go) {
    if (!go) return;
    if (container) go->SetParent(container.Get(), false);
    else engine::Log::Error("SpinWheelComponent: no container for the wheel's segments");
    go->GetTransform().SetLocalScale({1, 1, 1});
    go->GetTransform().SetLocalPosition({0, 0, 0});
    items.emplace_back(go);
    // A new segment narrows the share of the others, so each is placed again at the middle of its
    // own: 8 segments of 45 degrees stand at 22.5, 67.5 and so on.
    itemDegree = SegmentDegree(items.size());
    for (size_t i = 0; i < items.size(); ++i)
        SetAngle(items[i].Get(), static_cast<float>(i) * itemDegree + itemDegree / 2);
}

void SpinWheelComponent::Spine(int selectedIndex) {
    // The refusals come before finalRotation or motion is touched, so a refused call keeps the
    // last result.
    if (IsWheelSpinning()) {
        engine::Log::Warning("SpinWheelComponent: a spin is already running");
        return;
    }
    if (items.size() <= 2) {
        engine::Log::Error("Minimum Items Count Is 3.");
        return;
    }
    if (spinRounds <= 2) {
        engine::Log::Error("Minimum Spin Count Is 3.");
        return;
    }
    if (spinSpeed <= 0 || minSpinSpeed <= 0) {
        engine::Log::Error("Negative speed or 0 value will not work.");
        return;
    }
    if (selectedIndex < 0 || static_cast<size_t>(selectedIndex) >= items.size()) {
        engine::Log::Error("SpinWheelComponent: no segment " + std::to_string(selectedIndex) + " among " +
                           std::to_string(items.size()));
        return;
    }
    // The negative of the angle AddItem gave the segment, so the two cancel out at the pointer. Of
    // 8 segments, index 2 stands at 112.5 and gives -112.5.
    finalRotation = -itemDegree * 0.5f - itemDegree * static_cast<float>(selectedIndex);
    // spinRounds includes the slowing turns: 7 rounds are 5 at full speed and 2 slowing, and the
    // check above leaves at least one at full speed. An empty value stands for a phase without a
    // set end.
    const std::optional<int> fullSpeedTurns =
        mode == SpinMode::AutoStop ? std::optional<int>(spinRounds - SLOW_TURNS) : std::nullopt;
    motion.Start(spinSpeed, minSpinSpeed, fullSpeedTurns, SLOW_TURNS, -finalRotation);
    ShowRotation();
}

void SpinWheelComponent::StopSpine() {
    if (mode == SpinMode::ManualStop) motion.Stop();
}

void SpinWheelComponent::Update() {
    if (!motion.Turning()) return;
    const bool stopped = motion.Step(engine::Time::DeltaTime());
    // Drawn before completed is raised, so the handler finds the wheel at its final angle.
    ShowRotation();
    if (stopped && completed) completed();
}

void SpinWheelComponent::ShowRotation() {
    const float rotation = motion.Rotation();
    SetAngle(wheel.Get(), reverseWheelRotation ? -rotation : rotation);
    if (handle) SetAngle(handle.Get(), HandleAngle(rotation, itemDegree, reverseHandleRotation));
}

}  // namespace Pim
