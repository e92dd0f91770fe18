/*
 * Makes the audio components usable in templates: it defines how a clip field is read from JSON,
 * then registers the source and listener types. The clip codec is specialised ahead of the
 * registration function, because adding the clip field there needs it. The source's settings go
 * through getter and setter pairs rather than direct members, and its argumentless playback calls
 * become methods that template events can bind.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/template/BuiltinRegistrations.h"
#include "engine/template/TemplateFields.h"

namespace engine {

// A clip by resource path ("Audio/Sound/click"), or null for none; loaded at once.
template <>
struct Codec<AudioClip::Ptr> {
    using Value = AudioClip::Ptr;
    static std::optional<AudioClip::Ptr> Decode(const Json& json, ReadContext& ctx) {
        // Null is a successful read of "no clip": the optional holds an empty pointer, unlike
        // nullopt, which marks a value that could not be read.
        if (json.is_null()) return AudioClip::Ptr{};
        if (!json.is_string() || json.get_ref<const std::string&>().empty()) {
            ctx.Error(Expected("the resource path of an audio clip", json));
            return std::nullopt;
        }
        const std::string& path = json.get_ref<const std::string&>();
        ctx.Name({path, {std::begin(AudioClip::EXTENSIONS), std::end(AudioClip::EXTENSIONS)}, {}});
        AudioClip::Ptr clip = AudioClip::Load(path);
        // A clip that fails to load is reported as missing, yet the read still succeeds and passes
        // on a null pointer.
        if (!clip) ctx.Missing("no audio clip \"" + path + "\"");
        return clip;
    }
};

namespace detail {

void RegisterAudioComponents() {
    ComponentTypes::Register<AudioSource>(
        "AudioSource", FieldSet<AudioSource>()
                           .Add("clip", &AudioSource::Clip, &AudioSource::SetClip)
                           .Add("loop", &AudioSource::Loop, &AudioSource::SetLoop)
                           .Add("pitch", &AudioSource::Pitch, &AudioSource::SetPitch)
                           .Range(AudioSource::MIN_PITCH, AudioSource::MAX_PITCH)
                           .Add("volume", &AudioSource::Volume, &AudioSource::SetVolume)
                           .Range(0, 1)
                           .Add("mute", &AudioSource::Mute, &AudioSource::SetMute)
                           .Add("priority", &AudioSource::Priority, &AudioSource::SetPriority)
                           .Range(0, AudioSource::MAX_PRIORITY)
                           .Add("spatialBlend", &AudioSource::SpatialBlend, &AudioSource::SetSpatialBlend)
                           .Range(0, 1)
                           .Add("playOnAwake", &AudioSource::PlayOnAwake, &AudioSource::SetPlayOnAwake))
        .Method("Play", &AudioSource::Play)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause)
        .Method("Stop", &AudioSource::Stop);
    ComponentTypes::Register<AudioListener>("AudioListener");
}

}  // namespace detail
}  // namespace engine
