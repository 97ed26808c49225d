/*
 * Checks the game's sound manager against a real audio service: saved settings, mixer levels,
 * which source plays which clip, and finally the samples that come out. Each test begins with a
 * started manager on a fresh service, and Restart repeats that start over the same saved store.
 * Most tests call the manager, let game time pass, and then read either a mixer parameter or the
 * service's trace of play and stop requests.
 */
#include "core/AudioManager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipSynth.h"
#include "engine/audio/SoundDevice.h"
#include "engine/audio/VoiceMixer.h"
#include "engine/services/Services.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneFile.h"
#include "tests/support/TestWorld.h"

namespace {

using game::AudioManager;

// A run of the game is a world with its own sound service over the same saved store; Restart() ends one run and
// starts the next, as quitting and launching the app again would.
class AudioManagerTest : public testing_support::WorldTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because StartRun reuses a world that already exists and
        // builds one only when there is none.
        WorldTest::SetUp();
        StartRun();
    }
    void TearDown() override
    {
        // The audio member belongs to this derived class and is destroyed before the base's
        // members, so the world, whose sources use the service, has to go first.
        world.reset();
        WorldTest::TearDown();
    }

    void StartRun()
    {
        audio = std::make_unique<engine::AudioSystem>();
        ASSERT_TRUE(audio->LoadFile(TIDYTABLES_CONTENT_DIR "/audio.json").IsOk());
        // The service has to be installed before the manager is created below, because the manager
        // starts its music straight away.
        engine::Services::Install(audio.get());
        if (!world)
            world = std::make_unique<engine::World>();
        // Points into the world and owns nothing; it goes stale when the world is reset, and the
        // next StartRun replaces it.
        manager = &W().CreateObject("Audio").AddComponent<AudioManager>();
    }
    void Restart()
    {
        // The order matters: the objects using the service go first, then the installed pointer is
        // cleared, and only then is the service freed. Nothing is left pointing at a dead service.
        world.reset();
        // A bare nullptr would not say which kind of service to clear; the cast selects the audio
        // overload.
        engine::Services::Install(static_cast<engine::AudioSystem*>(nullptr));
        audio.reset();
        StartRun();
    }

    // The fallback of 99 lies far from the levels expected here, at most 0 dB, so a missing
    // parameter fails the comparison instead of passing as a real level.
    float Volume(std::string_view parameter) const { return audio->Mixer().GetFloat(parameter).value_or(99.0f); }

    // The clips asked of one source, in order, with "stop" for a stop.
    std::vector<std::string> Requests(std::string_view source) const
    {
        std::vector<std::string> out;
        for (const engine::AudioPlayRecord& r : audio->Trace()) {
            if (r.source == source)
                out.push_back(r.kind == engine::AudioPlayKind::Stop ? "stop" : r.clip);
        }
        return out;
    }

    std::unique_ptr<engine::AudioSystem> audio;
    AudioManager* manager = nullptr;
};

TEST_F(AudioManagerTest, FirstStartWritesEverySettingOnAndSetsTheMixer)
{
    // The default of -1 tells a setting that was not written apart from one saved as 0.
    EXPECT_EQ(prefs->GetInt("SET_SFX", -1), 1);
    EXPECT_EQ(prefs->GetInt("SET_MUS", -1), 1);
    EXPECT_EQ(prefs->GetInt("SET_VIB", -1), 1);
    EXPECT_FLOAT_EQ(Volume("SFXVolume"), 0.0f);
    EXPECT_FLOAT_EQ(Volume("MusicVolume"), -3.0f);
    EXPECT_TRUE(manager->SFX());
    EXPECT_TRUE(manager->Music());
    EXPECT_TRUE(manager->Vibration());
    EXPECT_EQ(Requests("musicAudioSource"), std::vector<std::string> { "music" })
        << "the music starts with the service";
}

TEST_F(AudioManagerTest, SettingsSurviveARestart)
{
    struct Case {
        const char* name;
        bool sfx, music, vibration;
        float sfxDecibels, musicDecibels;
    };
    // Off is -80 dB for both groups, while on is 0 dB for effects and -3 dB for music. Vibration
    // has no level, so only its saved value and getter are checked.
    const Case cases[] = {
        { "all off", false, false, false, -80.0f, -80.0f },
        { "music off only", true, false, true, 0.0f, -80.0f },
        { "effects off only", false, true, true, -80.0f, -3.0f },
        { "vibration off only", true, true, false, 0.0f, -3.0f },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager->SetSFX(c.sfx);
        manager->SetMusic(c.music);
        manager->SetVibration(c.vibration);
        EXPECT_EQ(prefs->GetInt("SET_SFX", -1), c.sfx ? 1 : 0) << "saved at once";
        EXPECT_EQ(prefs->GetInt("SET_MUS", -1), c.music ? 1 : 0);
        EXPECT_EQ(prefs->GetInt("SET_VIB", -1), c.vibration ? 1 : 0);

        Restart();
        EXPECT_EQ(manager->SFX(), c.sfx);
        EXPECT_EQ(manager->Music(), c.music);
        EXPECT_EQ(manager->Vibration(), c.vibration);
        EXPECT_FLOAT_EQ(Volume("SFXVolume"), c.sfxDecibels);
        EXPECT_FLOAT_EQ(Volume("MusicVolume"), c.musicDecibels);

        // Switches everything back on, so that the off values of the next row are real changes and
        // not left over from this one.
        manager->SetSFX(true);
        manager->SetMusic(true);
        manager->SetVibration(true);
    }
}

TEST_F(AudioManagerTest, SceneDataSetsTheClipsAndSourcesFollowThem)
{
    // The manager made in SetUp goes with its world; otherwise the one from the scene would count
    // as a later copy and remove itself. The fixture's manager pointer is stale from here on, so
    // the test uses the instance it looks up.
    world.reset();
    world = std::make_unique<engine::World>();
    const auto scene = engine::ParseContentJson(R"({ "objects": [ { "name": "Audio", "components": [
        { "type": "AudioManager", "musicClip": "", "footstepClip": "washing", "click": "coin",
          "dropTrash": [ "bell" ] } ] } ] })",
        "audio scene");
    ASSERT_TRUE(scene) << scene.ErrorText();
    ASSERT_TRUE(engine::BuildScene(W(), scene.Value(), "audio scene", nullptr).IsOk());
    AudioManager* made = AudioManager::Instance.Get();
    ASSERT_NE(made, nullptr);
    // The service outlived the world change, so its trace may still hold requests from before;
    // clearing it leaves just the three calls below.
    audio->ClearTrace();
    made->PlaySFX(made->click);
    made->PlayDropTrash();
    made->PlayFootstep();
    EXPECT_EQ(Requests("lowAudioSource"), (std::vector<std::string> { "coin", "bell" }));
    EXPECT_EQ(Requests("footstepSource"), std::vector<std::string> { "washing" });
    EXPECT_FALSE(made->musicAudioSource->IsPlaying()) << "no music clip, no music";
}

TEST_F(AudioManagerTest, VibrationLeavesTheMixerAlone)
{
    // The mixer must stay at the levels of a first start, since vibration shares the settings but
    // not the sound.
    manager->SetVibration(false);
    EXPECT_FLOAT_EQ(Volume("SFXVolume"), 0.0f);
    EXPECT_FLOAT_EQ(Volume("MusicVolume"), -3.0f);
}

TEST_F(AudioManagerTest, MuteSwitchesNeitherChangeNorSaveTheSettings)
{
    // The toggles act on the mixer alone, unlike SetMusic and SetSFX, which also save. Music
    // therefore still reads as on and stays saved as 1 while its level is -80 dB.
    manager->MusicToggle(false);
    manager->SFXToggle(false);
    EXPECT_FLOAT_EQ(Volume("MusicVolume"), -80.0f);
    EXPECT_FLOAT_EQ(Volume("SFXVolume"), -80.0f);
    EXPECT_TRUE(manager->Music());
    EXPECT_EQ(prefs->GetInt("SET_MUS", -1), 1);
    manager->MusicToggle(true);
    // Unmuting does not return to the -3 dB that the music setting uses; the two ways of switching
    // music on end at different levels.
    EXPECT_FLOAT_EQ(Volume("MusicVolume"), -10.47f) << "the mute switch brings the music back quieter";
}

TEST_F(AudioManagerTest, LaterCopyRemovesItselfWithoutTouchingTheSettings)
{
    // Puts the music at -80 dB. A second manager that applied the saved 1 would raise it to -3 dB,
    // and the last check would catch that.
    manager->SetMusic(false);
    const size_t sources = audio->SourceCount();
    // Written behind the first copy's back: a later copy that read the settings would apply this.
    prefs->SetInt("SET_MUS", 1);
    engine::Object& copy = W().CreateObject("Audio (2)");
    copy.AddComponent<AudioManager>();
    // Checked without stepping the world, so the copy has to give itself up while it is being
    // added. The unchanged source count shows that it leaves no audio sources behind.
    EXPECT_TRUE(copy.IsDestroyed());
    EXPECT_TRUE(AudioManager::Instance.Is(manager));
    EXPECT_EQ(audio->SourceCount(), sources);
    EXPECT_FLOAT_EQ(Volume("MusicVolume"), -80.0f);
}

TEST_F(AudioManagerTest, PlayOneTimeNeverOverlapsItself)
{
    // "coin" lasts 0.4 s in the audio content.
    manager->PlayOneTime("coin");
    // Halfway through the 0.4 s clip, so the second request is dropped. The further 0.25 s brings
    // the total to 0.45 s, past the end, and the third is accepted.
    RunFor(0.2);
    manager->PlayOneTime("coin");
    EXPECT_EQ(Requests("oneTimeAudioSource"), std::vector<std::string> { "coin" });
    RunFor(0.25);
    manager->PlayOneTime("coin");
    EXPECT_EQ(Requests("oneTimeAudioSource"), (std::vector<std::string> { "coin", "coin" }))
        << "once the clip has ended it may play again";
}

TEST_F(AudioManagerTest, EffectsMixOnTheLowSource)
{
    // Two requests with no time between them are both recorded, in contrast to PlayOneTime, which
    // refuses the second.
    manager->PlaySFX(manager->click);
    manager->PlaySFX(manager->click);
    EXPECT_EQ(Requests("lowAudioSource"), (std::vector<std::string> { "click", "click" }));
}

TEST_F(AudioManagerTest, FootstepEveryFrameKeepsOneLoop)
{
    // The caller may ask on every frame; 200 calls must leave a single request in the trace, as
    // restarting the clip each time would break up the loop.
    for (int frame = 0; frame < 200; ++frame) {
        manager->PlayFootstep();
        W().Step();
    }
    EXPECT_EQ(Requests("footstepSource"), std::vector<std::string> { "footstep" });
    EXPECT_TRUE(manager->footstepSource->IsPlaying()) << "the loop outlasts its clip";
    manager->StopFootStep();
    EXPECT_FALSE(manager->footstepSource->IsPlaying());
}

TEST_F(AudioManagerTest, VacuumPlaysTheGivenClipFromTheStart)
{
    manager->PlayVacuum("soaping");
    RunFor(0.5);
    manager->PlayVacuum("vacuumLoop");
    // An exact zero is fair here because no time has passed since the call. The trace below also
    // shows that the new clip replaces the old one without a separate stop.
    EXPECT_EQ(manager->vacuumSource->PlaybackSeconds(), 0.0);
    manager->StopVacuum();
    EXPECT_EQ(Requests("vacuumSource"), (std::vector<std::string> { "soaping", "vacuumLoop", "stop" }));
}

TEST_F(AudioManagerTest, MusicFadesOutAndStopsInAboutHalfASecond)
{
    manager->VolumeDownMusic();
    // Samples the fade midway, when the source is still playing but below half volume. The second
    // wait reaches 0.65 s, by which time it must have stopped.
    RunFor(0.35);
    EXPECT_TRUE(manager->musicAudioSource->IsPlaying());
    EXPECT_LT(manager->musicAudioSource->volume, 0.5f);
    RunFor(0.3);
    EXPECT_FALSE(manager->musicAudioSource->IsPlaying());
    EXPECT_EQ(Requests("musicAudioSource"), (std::vector<std::string> { "music", "stop" }));
}

TEST_F(AudioManagerTest, RandomClipsComeFromTheirList)
{
    // The choice is random, so the test draws 30 times and asks only that each clip is in the
    // list, not that every clip turns up.
    for (int i = 0; i < 30; ++i)
        manager->PlayPickUpTrash();
    for (const std::string& clip : Requests("lowAudioSource"))
        EXPECT_TRUE(clip == "pickUpTrash1" || clip == "pickUpTrash2" || clip == "pickUpTrash3") << clip;
    manager->pickUpTrash.clear();
    manager->PlayPickUpTrash();
    // The count is still the 30 from the loop, so the call on the emptied list added no request.
    EXPECT_EQ(Requests("lowAudioSource").size(), 30u) << "an empty list plays nothing";
}

} // namespace

namespace {

// Goes beyond the trace and mixer values and measures the mixed samples, so a switch that is saved
// but has no effect on the sound would fail here.
TEST_F(AudioManagerTest, TheSettingsSwitchesSilenceWhatTheSpeakersPlay)
{
    engine::VoiceMixer voices;
    engine::SoundDevice::MakeClips(audio->Catalogue(), voices);
    audio->AttachVoices(&voices);
    // How loud the next seconds come out of the window's speakers: the world steps, the device takes its share.
    auto loudness = [&](double seconds) {
        float peak = 0.0f;
        // Holds a hundredth of a second of samples, the same span as each world step below, so the
        // sound and the game clock advance together. A call for 0.5 s makes 50 such rounds.
        std::vector<float> block(engine::ClipSynth::kSampleRate / 100);
        for (int step = 0; step < static_cast<int>(seconds * 100.0); ++step) {
            RunFor(0.01);
            voices.Mix(block.data(), block.size());
            for (float s : block)
                peak = std::max(peak, std::fabs(s));
        }
        return peak;
    };

    EXPECT_GT(loudness(0.5), 0.02f) << "the music that started with the service is not heard";
    manager->SetMusic(false);
    // Silence is compared exactly: a muted group must add nothing at all, not merely something
    // quiet.
    EXPECT_EQ(loudness(0.5), 0.0f) << "music switched off is heard";
    manager->PlaySFX("coin");
    // Measures for 0.4 s, the length of the coin, so the effect has run out before the effects are
    // switched off.
    EXPECT_GT(loudness(0.4), 0.1f);
    manager->SetSFX(false);
    manager->PlaySFX("coin");
    manager->PlayFootstep();
    EXPECT_EQ(loudness(0.4), 0.0f) << "effects switched off are heard";
    // The effects are still off at this point, so hearing sound again also shows that the two
    // switches work independently.
    manager->SetMusic(true);
    EXPECT_GT(loudness(0.5), 0.02f) << "the music does not come back";
    // The mixer is a local variable and the audio service outlives it, so it has to be detached
    // before the test returns.
    audio->AttachVoices(nullptr);
}

} // namespace
