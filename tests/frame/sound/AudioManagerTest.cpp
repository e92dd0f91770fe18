/*
 * Exercises Pim::AudioManager directly and checks the engine AudioSource components behind it: a
 * music channel, a single channel, a pool of effect channels and channels added to other scene
 * objects. The SoundTest base creates a new "Audio" object with its manager before each test, so a
 * test starts with two child channels and an empty pool. Calls go to the manager and results are
 * read from the sources themselves. Frames and Seconds advance the scene where a removal, a fade
 * or the end of a clip has to take effect.
 */
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "tests/frame/sound/SoundTestKit.h"

using namespace sound_test;
using engine::AudioClip;
using engine::AudioSource;
using engine::SceneObject;

namespace {

// The clips are member initialisers, so they load while the fixture is constructed, before SetUp
// installs the recording output and creates the manager.
class AudioManagerTest : public SoundTest {
protected:
    AudioClip::Ptr add = AudioClip::Load("Audio/Sound/add");
    AudioClip::Ptr click = AudioClip::Load("Audio/Sound/click");
    AudioClip::Ptr music = AudioClip::Load("Audio/Music/gamebgm");
};

TEST_F(AudioManagerTest, TheFirstInstanceMakesTheMusicAndSingleChannels) {
    EXPECT_EQ(Pim::AudioManager::Instance(), manager);
    ASSERT_EQ(audio->ChildCount(), 2u);
    const std::vector<std::tuple<AudioSource*, const char*, int, float>> channels = {
        {manager->BackgroundAudio(), "BgmAudio", 0, 0.6f}, {manager->SingleAudio(), "SingleAudio", 10, 1.0f}};
    for (const auto& [source, name, priority, volume] : channels) {
        // The fatal check leaves the test before the lines below dereference a null source.
        ASSERT_NE(source, nullptr) << name;
        EXPECT_EQ(source->Owner().Name(), name);
        EXPECT_EQ(source->Owner().Parent(), audio);
        EXPECT_EQ(source->Priority(), priority) << name;
        EXPECT_FLOAT_EQ(source->Volume(), volume) << name;
        EXPECT_FALSE(source->PlayOnAwake()) << name;
        EXPECT_FALSE(source->IsPlaying()) << name;
    }
}

TEST_F(AudioManagerTest, ASecondAudioManagerDoesNotReplaceTheFirst) {
    SceneObject* other = SceneObject::Create("Other");
    auto* second = other->AddComponent<Pim::AudioManager>();
    EXPECT_EQ(Pim::AudioManager::Instance(), manager);
    EXPECT_EQ(other->ChildCount(), 0u) << "it creates nothing";
    EXPECT_TRUE(second->IsDestroying());
    // The rejected component still exists until the next frame, so a call on it must be tolerated
    // and must not build a channel under its own object.
    second->PlayMultipleSound(add, false, 1);
    EXPECT_EQ(other->ChildCount(), 0u);
    Frames(1);
    EXPECT_EQ(other->GetComponent<Pim::AudioManager>(), nullptr);
    EXPECT_EQ(Pim::AudioManager::Instance(), manager);
    ASSERT_EQ(audio->ChildCount(), 2u);
}

TEST_F(AudioManagerTest, OnceTheInstanceIsGoneANewOneTakesItsPlace) {
    SceneObject::Destroy(audio);
    // The static instance is cleared by Destroy itself, before any frame runs. That lets a new
    // manager register instead of being rejected as a second one.
    EXPECT_EQ(Pim::AudioManager::Instance(), nullptr);
    Frames(1);
    auto* next = SceneObject::Create("Audio")->AddComponent<Pim::AudioManager>();
    EXPECT_EQ(Pim::AudioManager::Instance(), next);
}

TEST_F(AudioManagerTest, PlayBGMRestartsTheMusicWithItsSettingsFlat) {
    // Each argument differs from what the channel starts with (volume 0.6, not playing), so the
    // checks show that the call applied them.
    manager->PlayBGM(music, true, 0.9f, 1.5f);
    AudioSource& bgm = Music();
    EXPECT_TRUE(bgm.IsPlaying());
    EXPECT_TRUE(bgm.Loop());
    EXPECT_FLOAT_EQ(bgm.Volume(), 0.9f);
    EXPECT_FLOAT_EQ(bgm.Pitch(), 1.5f);
    EXPECT_FLOAT_EQ(bgm.SpatialBlend(), 0);
    manager->PauseBGM();
    EXPECT_TRUE(bgm.IsPaused());
    manager->UnPauseBGM();
    EXPECT_TRUE(bgm.IsPlaying());
    manager->StopBGM();
    EXPECT_FALSE(bgm.IsPlaying());
    // Pausing and stopping both leave IsPlaying false, but only a paused channel may come back;
    // resuming here must not restart the music.
    manager->UnPauseBGM();
    EXPECT_FALSE(bgm.IsPlaying()) << "a stopped channel is not resumed";
}

TEST_F(AudioManagerTest, TheSingleChannelKeepsItsVolumeAndPlaysOneClipAtATime) {
    manager->SetSingleVolume(0.4f);
    manager->PlaySingleSound(add, false, 1);
    // The second call takes over the same source: clip and pitch become those of the later call,
    // while the volume set beforehand stays, since PlaySingleSound takes none.
    manager->PlaySingleSound(click, false, 2);
    AudioSource& single = *manager->SingleAudio();
    EXPECT_TRUE(single.IsPlaying());
    EXPECT_EQ(single.Clip(), click);
    EXPECT_FLOAT_EQ(single.Volume(), 0.4f);
    EXPECT_FLOAT_EQ(single.Pitch(), 2);
    manager->PauseSingleSound();
    EXPECT_FALSE(single.IsPlaying());
    manager->UnPauseSingleSound(true);
    EXPECT_TRUE(single.IsPlaying());
    manager->StopSingleSound();
    EXPECT_FALSE(single.IsPlaying());
}

TEST_F(AudioManagerTest, APausedPooledChannelCountsAsFreeAndIsTakenFirst) {
    manager->PlayMultipleSound(add, false, 1);
    manager->PlayMultipleSound(add, false, 1);
    // This is a copy of the list, so the indices below keep naming the same sources whatever the
    // manager does to its own list.
    const auto pool = manager->MultipleAudio();
    ASSERT_EQ(pool.size(), 2u);
    // Only the first channel is freed; the second still plays. The next sound therefore has to
    // land in pool[0], and a pool of three would mean the paused channel was not counted as free.
    pool[0]->Pause();
    manager->PlayMultipleSound(click, false, 1);
    EXPECT_EQ(manager->MultipleAudio().size(), 2u);
    EXPECT_TRUE(pool[0]->IsPlaying());
    EXPECT_EQ(pool[0]->Clip(), click);
}

TEST_F(AudioManagerTest, StoppingPooledChannelsByClipOrAllAndClearingTheIdleOnes) {
    manager->PlayMultipleSound(add, true, 1);
    manager->PlayMultipleSound(click, true, 1);
    manager->PlayMultipleSound(add, true, 1);
    const auto pool = manager->MultipleAudio();
    // The pool holds add, click, add in call order, so stopping by clip ends entries 0 and 2 and
    // leaves only entry 1. All three loop, so none can end by itself.
    manager->StopMultipleSound(add);
    EXPECT_EQ(PlayingEffects(), 1);
    EXPECT_TRUE(pool[1]->IsPlaying());

    // The manager drops idle channels from its list at once, but their scene objects are counted
    // only after a frame has carried out the removal.
    manager->ClearIdleMultipleAudioSource();
    EXPECT_EQ(manager->MultipleAudio(), (std::vector<AudioSource*>{pool[1]}));
    Frames(1);
    // Three children are left: the music channel, the single channel and the one pooled channel
    // still playing.
    EXPECT_EQ(audio->ChildCount(), 3u) << "the idle channels' objects are gone";

    manager->StopAllMultipleSound();
    EXPECT_EQ(PlayingEffects(), 0);
}

TEST_F(AudioManagerTest, PooledChannelsTakeTheCurrentVolumePriorityAndMute) {
    manager->SetMultipleVolume(0.3f);
    manager->SetMultiplePriority(40);
    manager->PlayMultipleSound(add, false, 1);
    manager->SetMute(true);
    // The first channel existed before the mute and the second is requested after it, so the loop
    // below covers both passing the mute to existing channels and giving it to a new one.
    manager->PlayMultipleSound(add, false, 1);
    const auto pool = manager->MultipleAudio();
    ASSERT_EQ(pool.size(), 2u);
    for (AudioSource* source : pool) {
        EXPECT_FLOAT_EQ(source->Volume(), 0.3f);
        EXPECT_EQ(source->Priority(), 40);
        EXPECT_TRUE(source->Mute());
    }
    EXPECT_TRUE(Music().Mute());
    // Unlike the earlier call, this one comes when channels already exist, and it must reach them
    // without another play.
    manager->SetMultipleVolume(0.7f);
    for (AudioSource* source : pool) EXPECT_FLOAT_EQ(source->Volume(), 0.7f);
    manager->SetMute(false);
    manager->SetMuteMusic(true);
    EXPECT_TRUE(manager->MuteMusic());
    EXPECT_FALSE(manager->Mute()) << "the music's own mute leaves the global one";
    EXPECT_FALSE(manager->MuteSingle());
}

TEST_F(AudioManagerTest, AVolumeCloseToTheCachedOneIsNotApplied) {
    AudioSource& bgm = Music();
    // Setting the source directly bypasses the manager, whose cached volume stays 0.6. If the
    // manager then wrote 0.60001 the source would leave 0.2, so an unchanged 0.2 proves the write
    // was skipped.
    bgm.SetVolume(0.2f);
    manager->SetBackgroundVolume(0.60001f);
    EXPECT_FLOAT_EQ(bgm.Volume(), 0.2f) << "approximately the cached 0.6";
    // 0.5 is clearly different from the cached 0.6, so this one is written through.
    manager->SetBackgroundVolume(0.5f);
    EXPECT_FLOAT_EQ(bgm.Volume(), 0.5f);
}

TEST_F(AudioManagerTest, AWorldChannelIsAddedToItsTargetOnceAndPlaysPositional) {
    SceneObject* target = SceneObject::Create("Reel");
    manager->PlayWorldSound(target, add, true, 1);
    AudioSource* source = manager->WorldAudio(target);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(&source->Owner(), target);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->SpatialBlend(), 1);
    EXPECT_EQ(source->Priority(), 30);
    // A second play on the same target reuses its source, which is why the pointer taken earlier
    // now shows the new clip.
    manager->PlayWorldSound(target, click, false, 1);
    EXPECT_EQ(target->GetComponents<AudioSource>().size(), 1u);
    EXPECT_EQ(source->Clip(), click);

    // The clip does not loop, so 0.05 seconds past its length the channel is idle and may be
    // cleared.
    Seconds(click->Length() + 0.05);
    manager->ClearIdleWorldAudioSource();
    Frames(1);
    EXPECT_EQ(target->GetComponent<AudioSource>(), nullptr);
    EXPECT_EQ(manager->WorldAudio(target), nullptr);
}

TEST_F(AudioManagerTest, PausingAWorldChannelFadesItOutOverTwoSecondsAndItKeepsPlaying) {
    SceneObject* target = SceneObject::Create("Reel");
    manager->PlayWorldSound(target, add, true, 1);
    AudioSource& source = *manager->WorldAudio(target);
    manager->PauseWorldSound(target, true);
    // Halfway through the two-second fade the volume must lie strictly between the ends. The next
    // wait brings the total to 2.05 seconds, just past the end of the fade.
    Seconds(1);
    EXPECT_GT(source.Volume(), 0);
    EXPECT_LT(source.Volume(), 1);
    Seconds(1.05);
    EXPECT_FLOAT_EQ(source.Volume(), 0);
    // A world pause only lowers the volume; the source keeps running silently, so unpausing has a
    // playing channel to fade back in.
    EXPECT_TRUE(source.IsPlaying());

    manager->UnPauseWorldSound(target, true);
    Seconds(2.05);
    EXPECT_FLOAT_EQ(source.Volume(), 1);
    manager->PauseWorldSound(target, false);
    EXPECT_FLOAT_EQ(source.Volume(), 0) << "at once";
    manager->StopAllWorldSound();
    EXPECT_FALSE(source.IsPlaying());
    // The channel was stopped while silent. Restoring its volume is reserved for playing channels,
    // so it stays at 0.
    manager->UnPauseWorldSound(target, false);
    EXPECT_FLOAT_EQ(source.Volume(), 0) << "only a playing channel comes back";
}

TEST_F(AudioManagerTest, ATargetDestroyedWhileItsChannelFadesEndsTheFade) {
    SceneObject* target = SceneObject::Create("Reel");
    manager->PlayWorldSound(target, add, true, 1);
    manager->PauseWorldSound(target, true);
    Seconds(0.5);
    SceneObject::Destroy(target);
    // The target goes 0.5 seconds into the fade, and three more seconds run well past the point
    // where the fade would have ended. A fade still touching the destroyed source would have shown
    // up by then.
    Seconds(3);
    EXPECT_EQ(manager->WorldAudio(target), nullptr);
    manager->ClearIdleWorldAudioSource();
    EXPECT_TRUE(Log().Lines().empty());
}

TEST_F(AudioManagerTest, DestroyingTheManagerTakesItsChannelsOnOtherObjects) {
    SceneObject* target = SceneObject::Create("Reel");
    manager->PlayWorldSound(target, add, true, 1);
    // The world channel sits on the target, outside the "Audio" hierarchy, so destroying that
    // object does not remove it by parentage; the manager has to take it along.
    SceneObject::Destroy(audio);
    Frames(1);
    EXPECT_EQ(target->GetComponent<AudioSource>(), nullptr);
    EXPECT_EQ(engine::Scene::Current().Find("Audio"), nullptr);
}

}  // namespace
