/*
 * Describes the animation records and components by name, tying each name to a member, an accessor
 * or a method. Each RecordFields specialisation builds one table on the first call of its Get and
 * returns the same object afterwards. RegisterAnimComponents registers three component types with
 * field tables of their own and adds their named methods. The specialisations have to stay above
 * any code that would instantiate RecordFields for the same type.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/UiParticleSystem.h"
#include "engine/template/BuiltinRegistrations.h"
#include "engine/template/TemplateFields.h"

namespace engine {

template <>
struct RecordFields<AnimatorKey> {
    static const FieldSet<AnimatorKey>& Get() {
        // auto makes fields an object of its own rather than a reference into the chain of
        // temporaries, and static storage keeps it alive, so the returned reference stays valid.
        static const auto fields =
            FieldSet<AnimatorKey>().Add("time", &AnimatorKey::time).Add("value", &AnimatorKey::value);
        return fields;
    }
};

template <>
struct RecordFields<AnimatorCurve> {
    static const FieldSet<AnimatorCurve>& Get() {
        // The name strings are separate from the member pointers: renaming a member stops this
        // from compiling, but the exposed name changes only when the string does.
        static const auto fields = FieldSet<AnimatorCurve>()
                                       .Add("property", &AnimatorCurve::property)
                                       .Add("keys", &AnimatorCurve::keys);
        return fields;
    }
};

template <>
struct RecordFields<AnimatorState> {
    static const FieldSet<AnimatorState>& Get() {
        static const auto fields = FieldSet<AnimatorState>()
                                       .Add("name", &AnimatorState::name)
                                       .Add("length", &AnimatorState::length)
                                       .Add("loop", &AnimatorState::loop)
                                       .Add("next", &AnimatorState::next)
                                       .Add("curves", &AnimatorState::curves);
        return fields;
    }
};

template <>
struct RecordFields<AnimatorTransition> {
    static const FieldSet<AnimatorTransition>& Get() {
        // Only a name and a member are passed for each field, so no default or range is stated
        // here.
        static const auto fields = FieldSet<AnimatorTransition>()
                                       .Add("from", &AnimatorTransition::from)
                                       .Add("to", &AnimatorTransition::to)
                                       .Add("trigger", &AnimatorTransition::trigger);
        return fields;
    }
};

template <>
struct RecordFields<AnimatorController> {
    static const FieldSet<AnimatorController>& Get() {
        // The table describes shape only: nothing here compares defaultState, or the from and to
        // of a transition, with the listed states.
        static const auto fields = FieldSet<AnimatorController>()
                                       .Add("states", &AnimatorController::states)
                                       .Add("transitions", &AnimatorController::transitions)
                                       .Add("defaultState", &AnimatorController::defaultState);
        return fields;
    }
};

template <>
struct RecordFields<SkeletonClip> {
    static const FieldSet<SkeletonClip>& Get() {
        // This table shares the names name, length and loop with AnimatorState's but is separate
        // from it, so a change to one does not reach the other.
        static const auto fields = FieldSet<SkeletonClip>()
                                       .Add("name", &SkeletonClip::name)
                                       .Add("length", &SkeletonClip::length)
                                       .Add("loop", &SkeletonClip::loop)
                                       .Add("sprite", &SkeletonClip::sprite)
                                       .Add("pulse", &SkeletonClip::pulse);
        return fields;
    }
};

template <>
struct RecordFields<SkeletonData> {
    static const FieldSet<SkeletonData>& Get() {
        static const auto fields = FieldSet<SkeletonData>()
                                       .Add("clips", &SkeletonData::clips)
                                       .Add("startClip", &SkeletonData::startClip);
        return fields;
    }
};

template <>
struct RecordFields<FloatRange> {
    static const FieldSet<FloatRange>& Get() {
        // min and max are independent fields, and no order between them is enforced here.
        static const auto fields =
            FieldSet<FloatRange>().Add("min", &FloatRange::min).Add("max", &FloatRange::max);
        return fields;
    }
};

template <>
struct RecordFields<ParticleSettings> {
    static const FieldSet<ParticleSettings>& Get() {
        // A member added to ParticleSettings stays out of this table until it gets an Add of its
        // own; the same holds for the other records.
        static const auto fields = FieldSet<ParticleSettings>()
                                       .Add("duration", &ParticleSettings::duration)
                                       .Add("loop", &ParticleSettings::loop)
                                       .Add("playOnAwake", &ParticleSettings::playOnAwake)
                                       .Add("startLifetime", &ParticleSettings::startLifetime)
                                       .Add("startSpeed", &ParticleSettings::startSpeed)
                                       .Add("startSize", &ParticleSettings::startSize)
                                       .Add("startColor", &ParticleSettings::startColor)
                                       .Add("gravity", &ParticleSettings::gravity)
                                       .Add("emissionRate", &ParticleSettings::emissionRate)
                                       .Add("burstCount", &ParticleSettings::burstCount)
                                       .Add("shapeRadius", &ParticleSettings::shapeRadius)
                                       .Add("fadeOut", &ParticleSettings::fadeOut)
                                       .Add("maxParticles", &ParticleSettings::maxParticles)
                                       .Add("sprite", &ParticleSettings::sprite);
        return fields;
    }
};

namespace detail {

void RegisterAnimComponents() {
    // controller is given through a setter alone, with its value type named explicitly, while
    // speed is bound straight to the member, so writing it through the pointer runs no Animator
    // method.
    ComponentTypes::Register<Animator>("Animator",
                                       FieldSet<Animator>()
                                           .Setter<AnimatorController>("controller", &Animator::SetController)
                                           .Add("speed", &Animator::speed))
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger)
        .Method("Play", &Animator::Play);
    // color goes through a getter and setter pair and data through a setter alone, whereas
    // raycastTarget and timeScale are bound to members. Methods are chained on what Register
    // returns, so they have to follow the complete field table.
    ComponentTypes::Register<SkeletonAnimation>(
        "SkeletonAnimation", FieldSet<SkeletonAnimation>()
                                 .Add("color", &SkeletonAnimation::GetColor, &SkeletonAnimation::SetColor)
                                 .Add("raycastTarget", &SkeletonAnimation::raycastTarget)
                                 .Setter<SkeletonData>("data", &SkeletonAnimation::SetData)
                                 .Add("timeScale", &SkeletonAnimation::timeScale))
        .Method("ClearTrack", &SkeletonAnimation::ClearTrack);
    // settings is read through Settings and written through SetSettings as one value, so single
    // particle settings are not fields of the component itself. Play here and Play on Animator
    // belong to separate Register chains.
    ComponentTypes::Register<UiParticleSystem>(
        "UiParticleSystem", FieldSet<UiParticleSystem>()
                                .Add("color", &UiParticleSystem::GetColor, &UiParticleSystem::SetColor)
                                .Add("raycastTarget", &UiParticleSystem::raycastTarget)
                                .Add("settings", &UiParticleSystem::Settings, &UiParticleSystem::SetSettings))
        .Method("Play", &UiParticleSystem::Play)
        .Method("Stop", &UiParticleSystem::Stop)
        .Method("Clear", &UiParticleSystem::Clear)
        .Method("Emit", &UiParticleSystem::Emit);
}

}  // namespace detail
}  // namespace engine
