/*
 * Steps an AudioSystem by hand and checks what its sources, mixer and trace report, so clip timing
 * is judged from catalogue durations alone, with no voices attached. Fixture tests start clips on
 * a source, run a counted number of steps and ask whether the source is still playing. The later
 * tests use a mixer by itself for the group volumes, then load JSON text into new systems to see
 * what is accepted and what is refused.
 */
#include "engine/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::AudioPlayKind;
using engine::AudioSource;
using engine::AudioSystem;

constexpr double kStep = 0.01; // The engine's fixed step.

// Counting whole steps instead of seconds lets a test look at the step just before a clip ends and
// then at the step that ends it.
void RunSteps(AudioSystem& audio, int steps)
{
    for (int i = 0; i < steps; ++i)
        audio.Update(kStep);
}

// GoogleTest builds a new fixture object for each test, so the clock starts at 0 and the trace is
// empty. The trace tests depend on both. The clips last 30, 25 and 10 steps at normal pitch.
class AudioSystemTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(audio.Catalogue().Add("click", 0.3).IsOk());
        ASSERT_TRUE(audio.Catalogue().Add("footstep", 0.25).IsOk());
        ASSERT_TRUE(audio.Catalogue().Add("coin", 0.1).IsOk());
    }
    AudioSystem audio;
};

TEST_F(AudioSystemTest, ClipPlaysForItsLengthThenFallsSilent)
{
    AudioSource& source = audio.AddSource("low");
    source.clip = "click";
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    RunSteps(audio, 29);
    EXPECT_TRUE(source.IsPlaying()) << "0.29 s into a 0.3 s clip";
    RunSteps(audio, 1);
    EXPECT_FALSE(source.IsPlaying()) << "a 0.3 s clip ends on the 30th step of 0.01 s";
    // The position returns to 0 when the clip ends; it does not stay at 0.3.
    EXPECT_EQ(source.PlaybackSeconds(), 0.0);
}

TEST_F(AudioSystemTest, PlayRestartsTheClipFromTheBeginning)
{
    AudioSource& source = audio.AddSource("low");
    source.clip = "click";
    source.Play();
    RunSteps(audio, 20);
    // Without a restart the clip would have ended on step 30, so still playing after 40 steps
    // proves that the second Play began again.
    source.Play();
    RunSteps(audio, 20);
    EXPECT_TRUE(source.IsPlaying()) << "restarted at 0.2 s, so still playing at 0.4 s";
    // Only the 20 steps since the second Play count: 20 x 0.01 = 0.2.
    EXPECT_DOUBLE_EQ(source.PlaybackSeconds(), 0.2);
}

TEST_F(AudioSystemTest, LoopingClipWrapsUntilLoopingIsSwitchedOff)
{
    AudioSource& source = audio.AddSource("footstep");
    source.clip = "footstep";
    source.isLooping = true;
    source.Play();
    // 1.05 s is four whole passes of 0.25 s plus 0.05 s, so the source is now in its fifth pass.
    RunSteps(audio, 105);
    EXPECT_TRUE(source.IsPlaying()) << "1.05 s of a 0.25 s loop";
    EXPECT_DOUBLE_EQ(source.PlaybackSeconds(), 0.05);
    source.isLooping = false;
    // The fifth pass has 0.2 s left, which is 20 steps: 19 bring it to 0.24 s and the next one
    // ends it.
    RunSteps(audio, 19);
    EXPECT_TRUE(source.IsPlaying()) << "the current pass runs to its end";
    RunSteps(audio, 1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSystemTest, OneShotsOverlayAndKeepTheSourceBusyUntilTheLastEnds)
{
    AudioSource& source = audio.AddSource("oneTime");
    // The source's own clip is not set here. PlayOneShot takes the clip by name, and IsPlaying
    // counts one-shots too.
    source.PlayOneShot("click");
    RunSteps(audio, 20);
    source.PlayOneShot("coin"); // Ends at 0.3 s, with the click.
    source.PlayOneShot("click"); // Ends at 0.5 s.
    RunSteps(audio, 10);
    EXPECT_TRUE(source.IsPlaying()) << "the second click still sounds at 0.3 s";
    // These steps reach 0.49 s, one step before the second click ends.
    RunSteps(audio, 19);
    EXPECT_TRUE(source.IsPlaying());
    RunSteps(audio, 1);
    EXPECT_FALSE(source.IsPlaying()) << "silent once the last one-shot ended at 0.5 s";
}

TEST_F(AudioSystemTest, PlayLeavesOneShotsAloneAndStopSilencesEverything)
{
    AudioSource& source = audio.AddSource("low");
    source.PlayOneShot("click");
    source.clip = "coin";
    // The coin lasts 0.1 s and the click 0.3 s. If Play cut off the one-shot, the source would
    // already be silent at the 0.15 s check.
    source.Play();
    RunSteps(audio, 15);
    EXPECT_TRUE(source.IsPlaying()) << "the coin clip is over, the click one-shot is not";
    // The click is only halfway through here, so the silence that follows comes from Stop and not
    // from the clip running out.
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSystemTest, PitchChangesHowLongAClipLasts)
{
    AudioSource& source = audio.AddSource("low");
    // At pitch 2 each 0.01 s step uses up 0.02 s of the clip: 0.28 s after 14 steps, and all 0.3 s
    // on the 15th.
    source.pitch = 2.0f;
    source.clip = "click";
    source.Play();
    RunSteps(audio, 14);
    EXPECT_TRUE(source.IsPlaying());
    RunSteps(audio, 1);
    EXPECT_FALSE(source.IsPlaying()) << "0.3 s at double speed lasts 0.15 s";
}

TEST_F(AudioSystemTest, UnknownOrMissingClipPlaysNothingAndIsTracedAsUnknown)
{
    AudioSource& source = audio.AddSource("low");
    // The spelling is deliberate: it must not match the catalogue's "click".
    source.clip = "clik";
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    source.PlayOneShot("");
    EXPECT_FALSE(source.IsPlaying());
    // Requests that play nothing are still recorded. The fatal assert also guards the indexing
    // below.
    ASSERT_EQ(audio.Trace().size(), 2u);
    EXPECT_EQ(audio.Trace()[0].clip, "clik");
    EXPECT_FALSE(audio.Trace()[0].isKnownClip);
    EXPECT_EQ(audio.Trace()[0].gain, 0.0f);
    EXPECT_FALSE(audio.Trace()[1].isKnownClip);
}

TEST_F(AudioSystemTest, TraceRecordsEveryRequestInOrderWithItsTimeAndLoudness)
{
    ASSERT_TRUE(audio.Mixer().AddGroup("SFX").IsOk());
    ASSERT_TRUE(audio.Mixer().ExposeVolume("SFXVolume", "SFX").IsOk());
    AudioSource& low = audio.AddSource("low");
    low.outputGroup = "SFX";
    // The recorded volume is the source's volume times the one-shot's scale, so the coin gets 0.5
    // x 0.5 = 0.25. The gain also includes the mixer group.
    low.volume = 0.5f;
    AudioSource& wash = audio.AddSource("wash");
    wash.clip = "footstep";
    wash.isLooping = true;

    low.PlayOneShot("coin", 0.5f);
    RunSteps(audio, 10);
    wash.Play();
    // Only sources routed to SFX are affected: wash names no output group and keeps its gain of 1,
    // while the click keeps volume 0.5 but gets gain 0.
    ASSERT_TRUE(audio.Mixer().SetFloat("SFXVolume", -80.0f));
    low.PlayOneShot("click");
    RunSteps(audio, 5);
    wash.Stop();

    struct Expected {
        double time;
        const char* source;
        const char* clip;
        AudioPlayKind kind;
        bool isLooping;
        float volume;
        float gain;
    };
    // Stop adds a line of its own, with no clip, gain 0 and isLooping false, although wash still
    // has its loop flag set.
    const std::vector<Expected> expected = {
        { 0.0, "low", "coin", AudioPlayKind::OneShot, false, 0.25f, 0.25f },
        { 0.1, "wash", "footstep", AudioPlayKind::Play, true, 1.0f, 1.0f },
        { 0.1, "low", "click", AudioPlayKind::OneShot, false, 0.5f, 0.0f }, // The SFX group is down at -80 dB.
        { 0.15, "wash", "", AudioPlayKind::Stop, false, 1.0f, 0.0f },
    };
    // Fatal on a mismatch, because the loop below indexes the trace by the length of the expected
    // list.
    ASSERT_EQ(audio.Trace().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("trace line " + std::to_string(i));
        const engine::AudioPlayRecord& r = audio.Trace()[i];
        // Time is built up from repeated 0.01 s steps, so it is compared with a small tolerance.
        EXPECT_NEAR(r.time, expected[i].time, 1e-9);
        EXPECT_EQ(r.source, expected[i].source);
        EXPECT_EQ(r.clip, expected[i].clip);
        EXPECT_EQ(r.kind, expected[i].kind);
        EXPECT_EQ(r.isLooping, expected[i].isLooping);
        EXPECT_FLOAT_EQ(r.volume, expected[i].volume);
        EXPECT_FLOAT_EQ(r.gain, expected[i].gain);
    }
}

TEST(AudioMixer, ExposedVolumesAreSetReadAndHeardThroughTheGroupTree)
{
    engine::AudioMixer mixer;
    ASSERT_TRUE(mixer.AddGroup("Music").IsOk());
    ASSERT_TRUE(mixer.AddGroup("SFX").IsOk());
    // The second argument is the parent. Groups added without one sit under Master, which exists
    // without being added.
    ASSERT_TRUE(mixer.AddGroup("UI", "SFX").IsOk());
    ASSERT_TRUE(mixer.ExposeVolume("MusicVolume", "Music").IsOk());
    ASSERT_TRUE(mixer.ExposeVolume("SFXVolume", "SFX").IsOk());
    ASSERT_TRUE(mixer.ExposeVolume("MasterVolume", "Master").IsOk());

    EXPECT_EQ(mixer.GetFloat("MusicVolume"), 0.0f) << "volumes start at 0 dB";
    EXPECT_TRUE(mixer.SetFloat("MusicVolume", -3.0f));
    EXPECT_EQ(mixer.GetFloat("MusicVolume"), -3.0f);
    EXPECT_TRUE(mixer.SetFloat("SFXVolume", -20.0f));
    EXPECT_TRUE(mixer.SetFloat("MasterVolume", -20.0f));

    EXPECT_NEAR(mixer.GroupGain("UI"), 0.01f, 1e-6f) << "-20 dB at SFX and -20 dB at Master";
    // Decibels become a factor of 10^(dB/20): -20 dB at Master gives 0.1 and -3 dB at Music gives
    // 0.70795, and the factors multiply along the path to the root.
    EXPECT_NEAR(mixer.GroupGain("Music"), 0.1f * 0.70795f, 1e-5f);
    EXPECT_NEAR(mixer.GroupGain("NoSuchGroup"), 0.1f, 1e-6f) << "an unknown group is heard through Master";
    // -80 dB is treated as full silence. The plain formula would leave 0.0001, but the check below
    // wants exactly 0, and UI gets it through its parent.
    EXPECT_TRUE(mixer.SetFloat("SFXVolume", -80.0f));
    EXPECT_EQ(mixer.GroupGain("UI"), 0.0f);

    // A parameter that was never exposed is reported by the return value: false when set, an empty
    // optional when read.
    EXPECT_FALSE(mixer.SetFloat("Volume", 0.0f));
    EXPECT_FALSE(mixer.GetFloat("Volume").has_value());
    EXPECT_FALSE(mixer.AddGroup("Music").IsOk()) << "taken name";
    EXPECT_FALSE(mixer.AddGroup("Voices", "Nowhere").IsOk()) << "unknown parent";
    // Parameter names are unique across the mixer, so the name is refused even for a different
    // group.
    EXPECT_FALSE(mixer.ExposeVolume("MusicVolume", "SFX").IsOk()) << "taken parameter";
}

TEST(AudioSystemLoad, ReadsClipsAndGroupsFromJson)
{
    AudioSystem audio;
    const engine::Status status = audio.LoadJsonText(R"({
        "clips": { "bell": 1.5, "click": 0.2 },
        "groups": [ { "name": "SFX", "volumeParameter": "SFXVolume" },
                    { "name": "UI", "parent": "SFX" } ] })",
        "audio.json");
    ASSERT_TRUE(status.IsOk()) << status.ErrorText();
    ASSERT_NE(audio.Catalogue().Find("bell"), nullptr);
    EXPECT_EQ(audio.Catalogue().Find("bell")->durationSeconds, 1.5);
    EXPECT_TRUE(audio.Mixer().HasGroup("UI"));
    // Setting the parameter succeeds only because the group's "volumeParameter" entry exposed it
    // during loading.
    EXPECT_TRUE(audio.Mixer().SetFloat("SFXVolume", -6.0f));
}

TEST(AudioSystemLoad, RefusesBrokenContentWholeWithALineNamingTheFault)
{
    struct Case {
        const char* name;
        const char* text;
        // A piece of text the error must contain, such as the path of the faulty entry.
        const char* mentions;
    };
    // Several cases put a valid "bell" beside the fault, so a loader that applied entries as it
    // read them would leave a clip behind and fail the count check.
    const Case cases[] = {
        { "not JSON", R"({ "clips": { "bell": 1.5 )", "line 1" },
        { "negative duration", R"({ "clips": { "bell": 1.5, "bad": -1 } })", "clips/bad" },
        { "duration as text", R"({ "clips": { "bad": "long" } })", "clips/bad" },
        { "unknown parent", R"({ "clips": { "bell": 1 }, "groups": [ { "name": "UI", "parent": "SFX" } ] })", "unknown parent" },
        { "group without name", R"({ "groups": [ { "parent": "Master" } ] })", "groups/0" },
        { "not an object", R"([1, 2])", "not a JSON object" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new system for each case keeps one case's content from hiding or causing another's
        // failure.
        AudioSystem audio;
        const engine::Status status = audio.LoadJsonText(c.text, "audio.json");
        ASSERT_FALSE(status.IsOk());
        EXPECT_NE(status.ErrorText().find("audio.json"), std::string::npos) << status.ErrorText();
        EXPECT_NE(status.ErrorText().find(c.mentions), std::string::npos) << status.ErrorText();
        EXPECT_EQ(status.ErrorText().find('\n'), std::string::npos) << "one line";
        EXPECT_EQ(audio.Catalogue().Count(), 0u) << "nothing of a refused file is applied";
        EXPECT_FALSE(audio.Mixer().HasGroup("UI"));
    }
}

} // namespace
