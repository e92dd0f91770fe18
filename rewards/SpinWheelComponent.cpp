#include "rewards/SpinWheelComponent.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/template/ComponentType.h"

#include <algorithm>
#include <cmath>

namespace Pim {
namespace {

constexpr float FULL_TURN = 360;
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
    if (degree <= 0) return 0;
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
    itemDegree = SegmentDegree(items.size());
    for (size_t i = 0; i < items.size(); ++i)
        SetAngle(items[i].Get(), static_cast<float>(i) * itemDegree + itemDegree / 2);
}

void SpinWheelComponent::Spine(int selectedIndex) {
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
    rotationSpin = 0;
    mSpinCount = 0;
    SetAngle(wheel.Get(), 0);
    SetAngle(handle.Get(), 0);
    isStoping = false;
    isSpinning = true;
    isSpinningFianl = false;
    finalRotation = -itemDegree * 0.5f - itemDegree * static_cast<float>(selectedIndex);
}

void SpinWheelComponent::StopSpine() {
    if (!IsWheelSpinning() || isStoping) return;
    isStoping = true;
}

void SpinWheelComponent::Update() {
    if (!IsWheelSpinning()) return;
    const float deltaTime = engine::Time::DeltaTime();
    bool stopped = false;
    if (isSpinning) {
        rotationSpin -= spinSpeed * deltaTime;
        if (mode == SpinMode::AutoStop) {
            // A long frame may carry the wheel through more than one turn.
            while (isSpinning && rotationSpin <= -FULL_TURN) {
                rotationSpin += FULL_TURN;
                if (++mSpinCount >= spinRounds - SLOW_TURNS) EndFullSpeed();
            }
        } else if (isStoping) {
            EndFullSpeed();
            mSpinCount = spinRounds - SLOW_TURNS;
        }
    } else {
        stopped = Slow(deltaTime);
    }
    ShowRotation();
    if (stopped && completed) completed();
}

void SpinWheelComponent::EndFullSpeed() {
    isSpinning = false;
    isSpinningFianl = true;
    rotationSpin = 0;
    mFinalSpinSpeed = spinSpeed;
}

bool SpinWheelComponent::Slow(float deltaTime) {
    const float run =
        static_cast<float>(mSpinCount - spinRounds) * FULL_TURN + SLOW_TURNS * FULL_TURN - rotationSpin;
    const float total = SLOW_TURNS * FULL_TURN - finalRotation;
    const float speed = minSpinSpeed + (spinSpeed - minSpinSpeed) * (1 - run / total);
    mFinalSpinSpeed = speed;
    rotationSpin -= deltaTime * speed;
    while (mSpinCount < spinRounds && rotationSpin <= -FULL_TURN) {
        ++mSpinCount;
        rotationSpin += FULL_TURN;
    }
    // The wheel rests where this frame left it, at most one step past the final rotation.
    if (mSpinCount >= spinRounds && rotationSpin <= finalRotation) {
        isSpinningFianl = false;
        return true;
    }
    return false;
}

void SpinWheelComponent::ShowRotation() {
    SetAngle(wheel.Get(), reverseWheelRotation ? -rotationSpin : rotationSpin);
    if (handle) SetAngle(handle.Get(), HandleAngle(rotationSpin, itemDegree, reverseHandleRotation));
}

}  // namespace Pim
