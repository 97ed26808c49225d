/*
 * Turns the text of the panel's fields into numbers and hands them to the haptics service. Both
 * play methods fetch their numbers through Read, which rests on ParseNumber, and they play only
 * when each number they need is there.
 */
#include "floor/misc/HapticTest.h"

#ifdef TIDYTABLES_DEVELOPER

#include <charconv>
#include <cmath>

#include "engine/services/Services.h"
#include "engine/haptics/Haptics.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"

namespace game {

ENGINE_REGISTER_COMPONENT(HapticTest);

void HapticTest::Describe(engine::ComponentType<HapticTest>& type)
{
    type.Field("em1", &HapticTest::em1)
        .Field("em2", &HapticTest::em2)
        .Field("const1", &HapticTest::const1)
        .Field("const2", &HapticTest::const2)
        .Field("const3", &HapticTest::const3);
    type.Method("PlayEmphasis", &HapticTest::PlayEmphasis).Method("PlayConstant", &HapticTest::PlayConstant);
}

std::optional<float> HapticTest::ParseNumber(std::string_view text)
{
    // from_chars skips no leading blanks, so spaces are trimmed by hand; tabs are not, and make
    // the text fail.
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    float value = 0.0f;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Reaching the end rules out trailing text: " 0.5 " gives 0.5, while "0.5x" stops at the x and
    // gives nothing. from_chars also accepts "inf" and "nan", which isfinite rejects.
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

namespace {

std::optional<float> Read(const engine::Ref<engine::Text>& field)
{
    const engine::Text* text = field.Get();
    // An unset field counts the same as one without a number.
    return text != nullptr ? HapticTest::ParseNumber(text->GetText()) : std::nullopt;
}

} // namespace

void HapticTest::PlayEmphasis()
{
    const std::optional<float> amplitude = Read(em1);
    const std::optional<float> frequency = Read(em2);
    if (amplitude && frequency)
        engine::Services::GetHaptics().PlayEmphasis(*amplitude, *frequency);
}

void HapticTest::PlayConstant()
{
    const std::optional<float> amplitude = Read(const1);
    const std::optional<float> frequency = Read(const2);
    const std::optional<float> seconds = Read(const3);
    if (amplitude && frequency && seconds)
        engine::Services::GetHaptics().PlayConstant(*amplitude, *frequency, *seconds);
}

} // namespace game

#endif
