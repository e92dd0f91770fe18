#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/template/EnumCodec.h"
#include "engine/template/TemplateFields.h"
#include "rewards/WheelSpin.h"

#include <span>
#include <vector>

namespace Pim {

// A reusable prize wheel: segments laid out evenly on `container`, a spin at full speed for a
// number of rounds, then a slowdown, linear in distance, that ends exactly with the chosen
// segment under the pointer at angle zero, whatever the frame lengths (WheelSpin); `completed` is
// raised once when the wheel has stopped.
class SpinWheelComponent : public engine::Component {
public:
    enum class SpinMode { AutoStop = 0, ManualStop = 1 };

    SpinMode mode = SpinMode::AutoStop;
    engine::Ref<engine::SceneObject> wheel;
    engine::Ref<engine::SceneObject> container;
    // May be none: then no pointer swings.
    engine::Ref<engine::SceneObject> handle;
    // Degrees per second.
    float spinSpeed = 400;
    float minSpinSpeed = 40;
    int spinRounds = 7;
    bool reverseWheelRotation = false;
    bool reverseHandleRotation = false;
    engine::TemplateAction completed;

    // Parents go to the container at unit scale and zero position, and every segment is angled anew.
    void AddItem(engine::SceneObject* go);
    // Starts a spin that ends with segment selectedIndex under the pointer. Ignored while a spin
    // runs; refused with an error, leaving the wheel idle, for bad settings or a bad index.
    void Spine(int selectedIndex);
    // Ends the full-speed phase of a ManualStop spin: the wheel slows from where it is, two turns
    // and on to the chosen segment. Ignored without a spin, in AutoStop mode, or once asked.
    void StopSpine();
    bool IsWheelSpinning() const { return motion.Turning(); }

    const std::vector<engine::Ref<engine::SceneObject>>& Items() const { return items; }
    float ItemDegree() const { return itemDegree; }
    float FinalRotation() const { return finalRotation; }
    // The current rotation in degrees: zero or negative, decreasing while it turns.
    float RotationSpin() const { return motion.Rotation(); }
    bool InFullSpeedPhase() const { return motion.FullSpeed(); }
    // The wheel's speed after the last frame, degrees per second: the minimum once stopped.
    float FinalSpinSpeed() const { return motion.Speed(); }

    // Angle of one of count segments: 360 divided in whole degrees.
    static float SegmentDegree(size_t count);
    // The pointer's swing for a wheel rotation: up to 45 degrees a quarter segment into each
    // segment, back to 0 at the half, resting at 0 over the second half.
    static float HandleAngle(float rotation, float itemDegree, bool reverse);

    static void Register();

protected:
    void Update() override;

private:
    void ShowRotation();

    std::vector<engine::Ref<engine::SceneObject>> items;
    float itemDegree = 0;
    float finalRotation = 0;
    WheelSpin motion;
};

constexpr engine::EnumMember<SpinWheelComponent::SpinMode> SPIN_MODES[] = {
    {"AutoStop", SpinWheelComponent::SpinMode::AutoStop},
    {"ManualStop", SpinWheelComponent::SpinMode::ManualStop}};
constexpr std::span<const engine::EnumMember<SpinWheelComponent::SpinMode>> EnumMembers(
    SpinWheelComponent::SpinMode) {
    return SPIN_MODES;
}

}  // namespace Pim
