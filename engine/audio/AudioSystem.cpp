/*
 * Owns the sources and links three things: content loaded from JSON, the simulated play time of
 * each source, and the optional voices that make it audible. Sources call back into Record, which
 * passes a request to the voices first and then writes it to the trace. Update advances the
 * sources before it refreshes the voices, so the voices get the state after the step. Without
 * voices attached, the timing and the trace work the same.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/VoiceMixer.h"
#include "engine/json/SafeJson.h"
#include "engine/platform/TextFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

AudioSystem::AudioSystem() = default;
AudioSystem::~AudioSystem() = default;

Status AudioSystem::LoadJsonText(std::string_view text, std::string_view sourceName)
{
    using Json = nlohmann::json;
    const std::string where(sourceName);
    // With exceptions switched off, a syntax error comes back as a discarded value, so the text is
    // handed over again to word the error.
    const Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded())
        return Status::Error(where + ": " + JsonErrorText(text));
    if (!document.is_object())
        return Status::Error(where + ": the document is not a JSON object");

    // Check everything before applying anything, so a broken file leaves the service as it was.
    std::vector<std::pair<std::string, double>> clips;
    if (document.contains("clips")) {
        const Json& list = document["clips"];
        if (!list.is_object())
            return Status::Error(where + ": \"clips\" is not an object of name -> seconds");
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (it.key().empty())
                return Status::Error(where + ": a clip in \"clips\" has an empty name");
            // Zero is allowed. Writing the test as not >= 0 also refuses a NaN, which a plain < 0
            // would let through.
            if (!it.value().is_number() || !(it.value().get<double>() >= 0.0) || !std::isfinite(it.value().get<double>()))
                return Status::Error(where + ": clips/" + it.key() + " is not a duration in seconds (a number >= 0)");
            clips.emplace_back(it.key(), it.value().get<double>());
        }
    }
    struct GroupEntry {
        std::string name, parent, parameter;
    };
    std::vector<GroupEntry> groups;
    if (document.contains("groups")) {
        const Json& list = document["groups"];
        if (!list.is_array())
            return Status::Error(where + ": \"groups\" is not an array");
        for (size_t i = 0; i < list.size(); ++i) {
            const Json& g = list[i];
            const std::string path = where + ": groups/" + std::to_string(i);
            if (!g.is_object() || !g.contains("name") || !g["name"].is_string())
                return Status::Error(path + " needs a text \"name\"");
            GroupEntry entry { g["name"].get<std::string>(), std::string(AudioMixer::kMasterGroup), {} };
            if (g.contains("parent")) {
                if (!g["parent"].is_string())
                    return Status::Error(path + "/parent is not a text");
                entry.parent = g["parent"].get<std::string>();
            }
            if (g.contains("volumeParameter")) {
                if (!g["volumeParameter"].is_string())
                    return Status::Error(path + "/volumeParameter is not a text");
                entry.parameter = g["volumeParameter"].get<std::string>();
            }
            groups.push_back(std::move(entry));
        }
    }

    // Groups are checked against a scratch copy of the mixer, since parents may be defined earlier in the list.
    AudioMixer trial = mixer;
    // Groups go in by list order, so a parent has to stand above its children or already be in the
    // mixer from an earlier load. A name that an earlier load took is refused too.
    for (const GroupEntry& g : groups) {
        if (Status s = trial.AddGroup(g.name, g.parent); !s)
            return Status::Error(where + ": " + s.ErrorText());
        if (!g.parameter.empty()) {
            if (Status s = trial.ExposeVolume(g.parameter, g.name); !s)
                return Status::Error(where + ": " + s.ErrorText());
        }
    }
    // From here on no error is returned. The trial began as a copy, so groups and volumes set
    // before this load survive the swap.
    mixer = std::move(trial);
    for (auto& [name, seconds] : clips)
        (void)catalogue.Add(std::move(name), seconds);
    return Status::Ok();
}

Status AudioSystem::LoadFile(const std::string& path)
{
    // An audio description is a short list; anything near this size is not one.
    constexpr size_t kMaxBytes = 1u << 20;
    Result<std::string> text = ReadTextFile(path, kMaxBytes);
    if (!text)
        return Status::Error(text.ErrorText());
    return LoadJsonText(text.Value(), path);
}

AudioSource& AudioSystem::AddSource(std::string name)
{
    // Each source has its own allocation, so references handed out earlier stay good when the
    // vector grows.
    sources.push_back(std::make_unique<AudioSource>(*this, std::move(name)));
    return *sources.back();
}

void AudioSystem::RemoveSource(const AudioSource& source)
{
    // The voices know a source by its address. They are stopped before the source is freed, since
    // a later source could be given the same address and inherit its sounds.
    if (voices != nullptr)
        voices->StopSource(reinterpret_cast<VoiceMixer::SourceKey>(&source));
    // Matching is by address, so other sources of the same name stay. The caller's reference is
    // dead after this line.
    std::erase_if(sources, [&](const std::unique_ptr<AudioSource>& s) { return s.get() == &source; });
}

AudioSource* AudioSystem::FindSource(std::string_view name)
{
    for (const std::unique_ptr<AudioSource>& s : sources) {
        if (s->Name() == name)
            return s.get();
    }
    return nullptr;
}

void AudioSystem::Update(double deltaSeconds)
{
    if (!std::isfinite(deltaSeconds) || deltaSeconds < 0.0)
        return;
    // System time takes the plain step. Sources get the unrounded step, because each applies its
    // own pitch before rounding to microseconds.
    timeMicros += static_cast<int64_t>(std::llround(deltaSeconds * 1e6));
    for (const std::unique_ptr<AudioSource>& s : sources)
        s->Update(deltaSeconds);
    if (voices == nullptr)
        return;
    // What the device plays follows the simulation: volumes, mutes and fades, loops switched off, clips ended.
    for (const std::unique_ptr<AudioSource>& s : sources) {
        const auto key = reinterpret_cast<VoiceMixer::SourceKey>(s.get());
        voices->SetSource(key, s->Gain(), s->isLooping, s->IsClipPlaying());
    }
}

void AudioSystem::AttachVoices(VoiceMixer* output)
{
    voices = output;
    if (voices == nullptr)
        return;
    // Own clips under way are started on the new output, after their gain and loop state are set.
    // One-shots already running are not handed over.
    for (const std::unique_ptr<AudioSource>& s : sources) {
        const auto key = reinterpret_cast<VoiceMixer::SourceKey>(s.get());
        voices->SetSource(key, s->Gain(), s->isLooping, s->IsClipPlaying());
        if (s->IsClipPlaying())
            voices->Start(key, s->clip, 1.0f, true);
    }
}

// Sources call this before they change their own play state, so IsClipPlaying would still give the
// old answer here; that is why the voices are told true outright.
void AudioSystem::Record(const AudioSource& source, AudioPlayKind kind, std::string_view clip, bool isKnownClip, float volumeScale)
{
    if (voices != nullptr) {
        const auto key = reinterpret_cast<VoiceMixer::SourceKey>(&source);
        // A source made since the last update is heard at its own gain from its first sound.
        voices->SetSource(key, source.Gain(), source.isLooping, true);
        // A one-shot of an unknown clip starts nothing and leaves the other voices alone, while
        // the trace below still notes the request.
        if (kind == AudioPlayKind::Stop)
            voices->StopSource(key);
        else if (kind == AudioPlayKind::Play)
            voices->Start(key, clip, 1.0f, true); // an unknown clip silences the own voice
        else if (isKnownClip)
            voices->Start(key, clip, volumeScale, false);
    }
    // Switching the trace off skips only the record; the voices have had the request by now.
    if (!isTraceEnabled)
        return;
    // A record overwritten by a newer one keeps its texts' room for it.
    AudioPlayRecord& record = trace.Add();
    // The slot may hold an older record, so every field has to be written, including any added
    // later. The time is that of the last update, not of the call within the frame.
    record.time = Time();
    record.source = source.Name();
    record.clip = clip;
    record.kind = kind;
    record.isKnownClip = isKnownClip;
    record.isLooping = kind == AudioPlayKind::Play && source.isLooping;
    // Volume leaves out mute and groups, gain includes them: volume 0.8 with scale 0.5 is recorded
    // as 0.4, and a muted source still shows 0.4 but a gain of 0. A stop also gets gain 0, as it
    // comes with no known clip.
    record.volume = std::clamp(source.volume * volumeScale, 0.0f, 1.0f);
    record.gain = isKnownClip ? source.Gain(volumeScale) : 0.0f;
    record.group = source.outputGroup;
}

} // namespace engine
