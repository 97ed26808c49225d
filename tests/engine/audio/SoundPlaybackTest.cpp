// The sounds the window plays, made and mixed into a buffer as its device would take them; no device is opened.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipSynth.h"
#include "engine/audio/SoundDevice.h"
#include "engine/audio/VoiceMixer.h"

namespace {

using engine::ClipSynth;

float Peak(const std::vector<float>& samples, size_t from = 0, size_t to = SIZE_MAX)
{
    float peak = 0.0f;
    for (size_t i = from; i < std::min(to, samples.size()); ++i)
        peak = std::max(peak, std::fabs(samples[i]));
    return peak;
}

float Rms(const std::vector<float>& samples)
{
    double sum = 0.0;
    for (float s : samples)
        sum += static_cast<double>(s) * s;
    return samples.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

TEST(ClipSynth, MakesEveryClipOfTheCatalogueAudibleBoundedAndTheSameEachRun)
{
    engine::AudioSystem audio;
    ASSERT_TRUE(audio.LoadFile(TIDYTABLES_CONTENT_DIR "/audio.json").IsOk());
    ASSERT_GT(audio.Catalogue().Count(), 30u);
    audio.Catalogue().ForEach([](const engine::AudioClip& clip) {
        SCOPED_TRACE(clip.name);
        engine::SynthesizedClip made = ClipSynth::Render(clip.name, clip.durationSeconds);
        const bool isMusic = clip.name == "music";
        EXPECT_EQ(made.repeats, isMusic);
        // The music is one 8-second bar repeated; every effect lasts exactly its catalogue length.
        const double seconds = isMusic ? 8.0 : clip.durationSeconds;
        EXPECT_EQ(made.samples.size(), static_cast<size_t>(seconds * ClipSynth::kSampleRate));
        EXPECT_GT(Peak(made.samples), isMusic ? 0.1f : 0.3f) << "too quiet to hear";
        EXPECT_LE(Peak(made.samples), isMusic ? 0.2f : 0.5f) << "louder than the headroom allows";
        EXPECT_LT(Peak(made.samples, made.samples.size() - 20), 0.02f) << "ends with a click";
        EXPECT_EQ(ClipSynth::Render(clip.name, clip.durationSeconds).samples, made.samples) << "not deterministic";
    });
    EXPECT_NE(ClipSynth::Render("coin", 0.4).samples, ClipSynth::Render("moneyCollect1", 0.4).samples);
    EXPECT_NE(ClipSynth::Render("unknownA", 0.3).samples, ClipSynth::Render("unknownB", 0.3).samples);
    EXPECT_TRUE(ClipSynth::Render("click", 0.0).samples.empty());
    EXPECT_TRUE(ClipSynth::Render("click", -1.0).samples.empty());
}

// A sound service whose sources are heard through a voice mixer, stepped the way the world steps it.
class VoiceMixerTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(audio.LoadJsonText(R"({"clips": {"blip": 0.1, "hum": 0.05, "coin": 0.4},
            "groups": [{"name": "SFX", "volumeParameter": "SFXVolume"}]})", "test").IsOk());
        engine::SoundDevice::MakeClips(audio.Catalogue(), voices);
        audio.AttachVoices(&voices);
    }
    void TearDown() override { audio.AttachVoices(nullptr); }

    // The samples of the next `seconds`, in 0.01 s frames: the simulation steps, then the device takes its share.
    std::vector<float> Play(double seconds)
    {
        std::vector<float> heard;
        for (int step = 0; step < static_cast<int>(std::lround(seconds * 100.0)); ++step) {
            audio.Update(0.01);
            // 220.5 samples a step on average, as the device takes them.
            std::vector<float> block(ClipSynth::kSampleRate / 100 + static_cast<size_t>(played++ % 2));
            voices.Mix(block.data(), block.size());
            heard.insert(heard.end(), block.begin(), block.end());
        }
        return heard;
    }

    engine::AudioSystem audio;
    engine::VoiceMixer voices;
    int played = 0;
};

TEST_F(VoiceMixerTest, OneShotsEndWithTheirLengthAndLoopsWhileTheirSourceLoops)
{
    engine::AudioSource& effects = audio.AddSource("effects");
    effects.PlayOneShot("blip");
    EXPECT_GT(Rms(Play(0.1)), 0.01f);
    EXPECT_EQ(voices.VoiceCount(), 0u);
    EXPECT_EQ(Peak(Play(0.1)), 0.0f) << "a one-shot outlived its length";

    engine::AudioSource& loop = audio.AddSource("loop");
    loop.clip = "hum";
    loop.isLooping = true;
    loop.Play();
    EXPECT_GT(Rms(Play(0.5)), 0.01f) << "a looping clip stopped after its 0.05 s";
    loop.isLooping = false;
    Play(0.1);
    EXPECT_EQ(voices.VoiceCount(), 0u) << "a loop switched off plays on";

    loop.isLooping = true;
    loop.Play();
    Play(0.1);
    loop.Stop();
    EXPECT_EQ(Peak(Play(0.1)), 0.0f) << "a stopped source is still heard";

    effects.PlayOneShot("coin");
    audio.RemoveSource(effects);
    EXPECT_EQ(voices.VoiceCount(), 0u) << "a removed source left a voice behind";
}

TEST_F(VoiceMixerTest, FollowsVolumeMuteAndMixerGroupsAndNeverClips)
{
    engine::AudioSource& effects = audio.AddSource("effects");
    effects.outputGroup = "SFX";
    effects.PlayOneShot("coin");
    const float full = Peak(Play(0.4));
    ASSERT_GT(full, 0.3f);

    effects.volume = 0.5f;
    effects.PlayOneShot("coin");
    EXPECT_NEAR(Peak(Play(0.4)), full * 0.5f, 0.01f);
    effects.volume = 1.0f;
    effects.PlayOneShot("coin", 0.25f);
    EXPECT_NEAR(Peak(Play(0.4)), full * 0.25f, 0.01f) << "the one-shot's scale is not applied";

    // The settings switch the group down to silence and back while the clip plays.
    effects.PlayOneShot("coin");
    ASSERT_TRUE(audio.Mixer().SetFloat("SFXVolume", -80.0f));
    EXPECT_EQ(Peak(Play(0.2)), 0.0f);
    ASSERT_TRUE(audio.Mixer().SetFloat("SFXVolume", 0.0f));
    EXPECT_GT(Peak(Play(0.2)), 0.0f);

    effects.isMuted = true;
    effects.PlayOneShot("coin");
    EXPECT_EQ(Peak(Play(0.4)), 0.0f);
    effects.isMuted = false;

    // Many coins at once are held to the device's range, and the oldest give way past the voice limit.
    for (int i = 0; i < 60; ++i)
        effects.PlayOneShot("coin");
    EXPECT_EQ(voices.VoiceCount(), engine::VoiceMixer::kMaxVoices);
    EXPECT_LE(Peak(Play(0.4)), 1.0f);
}

TEST_F(VoiceMixerTest, AttachingStartsTheOwnClipsAlreadyPlaying)
{
    audio.AttachVoices(nullptr);
    engine::AudioSource& music = audio.AddSource("music");
    music.clip = "hum";
    music.isLooping = true;
    music.Play();
    audio.Update(0.3);
    EXPECT_EQ(voices.VoiceCount(), 0u) << "heard while detached";
    audio.AttachVoices(&voices);
    EXPECT_GT(Rms(Play(0.2)), 0.01f);
}

} // namespace
