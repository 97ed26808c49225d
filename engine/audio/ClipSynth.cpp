/*
 * Builds a clip's samples from its name and length. Render picks a recipe by looking for parts of
 * the name, and the recipe adds tones, filtered noise and glides into one zeroed buffer. The ends
 * are then faded and the whole is scaled to a fixed peak, so levels inside a recipe matter only
 * relative to each other. Randomness and pitch variation come from a hash of the name, which makes
 * the same name and length give the same samples.
 */
#include "engine/audio/ClipSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace engine {

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kRate = static_cast<float>(ClipSynth::kSampleRate);
constexpr float kPeak = 0.5f;
// The music sits well under the effects.
constexpr float kMusicPeak = 0.2f;

// A small deterministic noise source (xorshift), seeded from the clip's name.
class Noise final {
public:
    // A xorshift state of zero would stay zero for good, so a zero seed is replaced.
    explicit Noise(uint32_t seed)
        : state(seed != 0 ? seed : 0x9e3779b9u)
    {
    }
    float Next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Maps the 32-bit state to -1..1: 0xC0000000 divided by 2^31 is 1.5, which gives 0.5.
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }

private:
    uint32_t state = 1;
};

// FNV-1a over the bytes of the name. It is written out here because std::hash may differ between
// standard libraries, and the sounds would differ with it. The cast keeps the result the same
// whether char is signed or not.
uint32_t NameHash(std::string_view name)
{
    uint32_t h = 2166136261u;
    for (char c : name)
        h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return h;
}

// Plain substring search that minds upper and lower case, so a part may match anywhere in a longer
// name.
bool Has(std::string_view name, std::initializer_list<std::string_view> parts)
{
    for (std::string_view part : parts) {
        if (name.find(part) != std::string_view::npos)
            return true;
    }
    return false;
}

// Phase is counted in whole turns, not radians: 0.25 is the crest, and hz times seconds can be
// passed directly.
float Sine(float phase)
{
    return std::sin(2.0f * kPi * phase);
}

// Attack and exponential decay: rises over `attack` seconds, then falls by e every `decay` seconds.
float Pluck(float t, float attack, float decay)
{
    // Zero before the start lets a caller shift the envelope by passing t minus an offset, as the
    // second footstep does.
    if (t < 0.0f)
        return 0.0f;
    if (t < attack)
        return t / attack;
    return std::exp(-(t - attack) / decay);
}

// Fades in and out over `edge` seconds, so a loop or a cut-off clip does not click.
float Edges(float t, float length, float edge)
{
    // A clip shorter than two edges never reaches full level: 0.06 s with a 0.05 s edge peaks at
    // 0.6.
    return std::clamp(std::min(t, length - t) / edge, 0.0f, 1.0f);
}

// A tone at `hz` that starts at `start` seconds, mixed into `out`.
void AddTone(
    std::vector<float>& out, float start, float hz, float level, float attack, float decay, float harmonics = 0.0f)
{
    // A tone that would start past the end gives an index beyond the buffer and adds nothing, so
    // callers need not check that their notes fit.
    const size_t first = static_cast<size_t>(std::max(0.0f, start) * kRate);
    for (size_t i = first; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate - start;
        const float envelope = Pluck(t, attack, decay);
        // Past the attack the envelope only falls, so the rest is inaudible after about seven
        // decay times. Without the attack test the loop would end on the first sample, where the
        // envelope is still zero.
        if (t > attack && envelope < 1e-3f)
            break;
        const float phase = hz * t;
        // The overtone is one octave up at half of `harmonics`: 0.6 adds it at 0.3 of the main
        // tone.
        out[i] += level * envelope * (Sine(phase) + harmonics * 0.5f * Sine(2.0f * phase));
    }
}

// Noise through a one-pole low-pass at roughly `cutoffHz`, shaped by `shape(t)`.
template <typename Shape>
void AddNoise(std::vector<float>& out, Noise& noise, float cutoffHz, float level, Shape shape)
{
    // Share of the distance to the new input that the filter covers per sample: about 0.08 at 300
    // Hz, which sounds dull, and about 0.68 at 4000 Hz, which is bright.
    const float k = 1.0f - std::exp(-2.0f * kPi * cutoffHz / kRate);
    float low = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        // The generator is shared by reference, so a second layer in the same clip goes on with
        // fresh noise rather than repeating the first.
        low += k * (noise.Next() - low);
        out[i] += level * low * shape(static_cast<float>(i) / kRate);
    }
}

// A tone gliding from one pitch to another over the whole clip.
void AddSweep(std::vector<float>& out, float fromHz, float toHz, float level)
{
    const float length = static_cast<float>(out.size()) / kRate;
    float phase = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float hz = fromHz + (toHz - fromHz) * (t / length);
        // Phase is summed step by step because the pitch changes. Using hz * t instead would move
        // the pitch twice as far: a glide from 400 to 900 Hz would end near 1400.
        phase += hz / kRate;
        out[i] += level * Edges(t, length, 0.02f) * Pluck(t, 0.01f, length * 0.5f) * Sine(phase);
    }
}

void Arpeggio(std::vector<float>& out, std::initializer_list<float> notes, float step, float level)
{
    float at = 0.0f;
    for (float hz : notes) {
        AddTone(out, at, hz, level, 0.005f, 0.18f, 0.6f);
        at += step;
    }
}

// The music: a gentle four-bar tune over a bass line, one bar every two seconds.
void Music(std::vector<float>& out)
{
    constexpr float kBeat = 0.5f;
    const std::array<float, 4> bass { 130.81f, 110.0f, 87.31f, 98.0f };        // C3 A2 F2 G2
    const std::array<std::array<float, 4>, 4> chords { { { 261.63f, 329.63f, 392.0f, 329.63f },
        { 220.0f, 261.63f, 329.63f, 261.63f }, { 174.61f, 220.0f, 261.63f, 220.0f },
        { 196.0f, 246.94f, 293.66f, 246.94f } } };
    // Four bars of four half-second beats fill 8 seconds, the length Render caps the music at. A
    // change of tempo or bar count has to change that cap too.
    for (size_t bar = 0; bar < 4; ++bar) {
        const float barStart = static_cast<float>(bar) * 4.0f * kBeat;
        AddTone(out, barStart, bass[bar], 0.35f, 0.02f, 0.9f);
        // One chord note per beat, doubled in frequency to lie an octave above the written pitch
        // and clear of the bass.
        for (size_t beat = 0; beat < 4; ++beat)
            AddTone(out, barStart + static_cast<float>(beat) * kBeat, chords[bar][beat] * 2.0f, 0.18f, 0.01f, 0.25f,
                0.4f);
    }
}

void Normalise(std::vector<float>& samples, float target)
{
    float peak = 0.0f;
    for (float s : samples)
        peak = std::max(peak, std::fabs(s));
    // A silent buffer stays as it is; dividing by a peak near zero would blow up the gain.
    if (peak <= 1e-6f)
        return;
    const float gain = target / peak;
    for (float& s : samples)
        s *= gain;
}

} // namespace

SynthesizedClip ClipSynth::Render(std::string_view name, double seconds)
{
    SynthesizedClip clip;
    const bool isMusic = Has(name, { "music", "Music" });
    if (isMusic) {
        // One pass of the tune; the clip's full length repeats it.
        seconds = std::min(seconds, 8.0);
        clip.repeats = true;
    }
    // Such a clip comes back with no samples, so the code below can divide by the length.
    if (!std::isfinite(seconds) || seconds <= 0.0)
        return clip;
    clip.samples.assign(static_cast<size_t>(seconds * kRate), 0.0f);
    std::vector<float>& out = clip.samples;
    const float length = static_cast<float>(seconds);
    Noise noise(NameHash(name));

    // The first matching recipe wins, so the order of the branches matters. A new recipe whose
    // part also occurs in names handled further down will take those names over.
    if (isMusic) {
        Music(out);
    } else if (Has(name, { "oin", "oney" })) { // coin, halloweenCoin, moneyCollect, collectAllMoney
        // One of five pitches, from 1.00 to 1.24 times the base, so different coin names can ring
        // differently while the interval between the two pips stays the same.
        const float lift = 1.0f + static_cast<float>(NameHash(name) % 5) * 0.06f;
        AddTone(out, 0.0f, 987.77f * lift, 0.6f, 0.002f, 0.06f);
        AddTone(out, 0.07f, 1318.5f * lift, 0.7f, 0.002f, 0.12f);
        if (Has(name, { "All" }))
            Arpeggio(out, { 1318.5f, 1567.98f, 2093.0f }, 0.12f, 0.4f);
    } else if (Has(name, { "click" })) {
        AddTone(out, 0.0f, 1760.0f, 0.5f, 0.001f, 0.015f);
        AddNoise(out, noise, 4000.0f, 0.5f, [](float t) { return Pluck(t, 0.001f, 0.01f); });
    } else if (Has(name, { "footstep" })) {
        // Two steps a pass, so the loop walks.
        for (float step : { 0.0f, length * 0.5f })
            AddNoise(out, noise, 300.0f, 1.0f, [step](float t) { return Pluck(t - step, 0.005f, 0.04f); });
    } else if (Has(name, { "wash", "soap" })) {
        AddNoise(out, noise, 2500.0f, 0.6f, [length](float t) {
            // The level swells between 0.2 and 1.0 six times a second, like strokes of scrubbing.
            return Edges(t, length, 0.05f) * (0.6f + 0.4f * Sine(t * 6.0f));
        });
    } else if (Has(name, { "acuum", "accum" })) { // vacuumLoop, vacuumOn, vacuumEnd, objectVaccum
        const bool isEnd = Has(name, { "End" });
        AddNoise(out, noise, 1200.0f, 0.7f, [length](float t) { return Edges(t, length, 0.03f); });
        for (size_t i = 0; i < out.size(); ++i) {
            const float t = static_cast<float>(i) / kRate;
            // An ending falls evenly over the whole clip; the others spin up within the first 0.2
            // s. The noise already has its edges, so only the 120 Hz hum is given them below.
            const float rise = isEnd ? 1.0f - t / length : std::min(1.0f, t / 0.2f);
            out[i] = out[i] * rise + 0.2f * rise * Edges(t, length, 0.03f) * Sine(120.0f * t);
        }
    } else if (Has(name, { "drying", "breathe" })) {
        // Fades over 40% of the length at each side leave only the middle fifth at full level, a
        // slow breath.
        AddNoise(out, noise, 900.0f, 0.8f, [length](float t) { return Edges(t, length, length * 0.4f); });
    } else if (Has(name, { "bell" })) {
        // The upper partials are not whole multiples of the base, which gives the metallic ring;
        // each is quieter in proportion to its ratio.
        for (float ratio : { 1.0f, 2.76f, 5.4f })
            AddTone(out, 0.0f, 880.0f * ratio, 0.5f / ratio, 0.002f, 0.5f);
    } else if (Has(name, { "levelUp", "upgrade", "newItem", "openPosition", "washTableSuccess" })) {
        // Short clips squeeze the steps so that all four notes start before the end: at 0.3 s the
        // step is 0.06 s and the last note starts at 0.18 s.
        Arpeggio(out, { 523.25f, 659.25f, 783.99f, 1046.5f }, std::min(0.12f, length / 5.0f), 0.5f);
    } else if (Has(name, { "feverMode" })) {
        Arpeggio(out, { 523.25f, 659.25f, 783.99f, 1046.5f, 783.99f, 1046.5f, 1318.5f, 1567.98f }, 0.1f, 0.45f);
    } else if (Has(name, { "openMenu" })) {
        AddSweep(out, 400.0f, 900.0f, 0.5f);
    } else if (Has(name, { "closeMenu" })) {
        AddSweep(out, 900.0f, 400.0f, 0.5f);
    } else if (Has(name, { "countDown" })) {
        AddTone(out, 0.0f, 880.0f, 0.6f, 0.005f, 0.15f, 0.5f);
    } else if (Has(name, { "poof", "breakWood", "cockroach", "lostObject" })) {
        const float cutoff = Has(name, { "Wood" }) ? 1800.0f : 800.0f;
        AddNoise(out, noise, cutoff, 1.0f, [](float t) { return Pluck(t, 0.004f, 0.12f); });
        if (Has(name, { "lostObject" }))
            Arpeggio(out, { 783.99f, 659.25f, 523.25f }, 0.15f, 0.4f);
    } else if (Has(name, { "pickUp" })) {
        AddSweep(out, 500.0f, 1100.0f, 0.5f);
    } else if (Has(name, { "drop" })) {
        AddSweep(out, 700.0f, 300.0f, 0.5f);
    } else if (Has(name, { "clean", "buy" })) { // clean, cleanBot, buyLoop
        AddNoise(out, noise, 3500.0f, 0.25f, [length](float t) { return Edges(t, length, 0.03f); });
        AddTone(out, 0.0f, 1174.66f, 0.3f, 0.005f, 0.08f);
    } else {
        // The hash picks one of twelve semitones from 440 Hz up to about 831 Hz, so two names may
        // share a pitch.
        AddTone(out, 0.0f, 440.0f * std::exp2(static_cast<float>(NameHash(name) % 12) / 12.0f), 0.5f, 0.005f,
            std::min(0.2f, length * 0.5f), 0.4f);
    }
    // Every clip ends silent, whatever its recipe left at the cut.
    for (size_t i = 0; i < out.size(); ++i)
        out[i] *= Edges(static_cast<float>(i) / kRate, length, 0.005f);
    // Scaling comes after the fades, so the peak is measured on the final samples.
    Normalise(out, isMusic ? kMusicPeak : kPeak);
    return clip;
}

} // namespace engine
