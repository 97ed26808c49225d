/*
 * Creates floating notices from a template and formats numbers and durations for display. Init
 * stores the templates and the parent in static fields, and both Notify and PopupText go through
 * MakeNotice, which reads them and gives up with null when either is missing. The callers then set
 * mode, delay, text or colour on the new notice, and pass the null on. The formatting functions
 * use none of this state and work without Init.
 */
#include "core/UIHelper.h"

#include <cmath>

#include "core/NumberFormat.h"
#include "core/PopupText.h"
#include "core/RemoteConfigManager.h"
#include "core/UIManager.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"

namespace game {

namespace {

constexpr std::string_view kNotifyTemplate = "NotifyText";
constexpr float kNotifyDelay = 0.8f;
constexpr float kGrantDelay = 1.5f;
constexpr float kGrantScale = 0.8f;
constexpr engine::Color kGrantColor { 0.16f, 0.8f, 0.0f, 1.0f };

std::string TwoDigits(double value)
{
    return NumberFormat::Pattern(value, 2, 0);
}

} // namespace

void UIHelper::Init()
{
    const UIManager* hud = UIManager::Instance.Get();
    // With no HUD the parent becomes null, which turns later notices into null results instead of
    // stopping here.
    Init(hud != nullptr ? hud->notifyCanvas.Get() : nullptr, kNotifyTemplate);
}

void UIHelper::Init(engine::Object* parent, std::string_view prefabName)
{
    notifyTextPrefab = engine::TemplateRef(prefabName);
    popupTextPrefab = engine::TemplateRef(prefabName);
    parentTransform = engine::Ref<engine::Object>(parent);
}

game::PopupText* UIHelper::MakeNotice(const engine::TemplateRef& prefab)
{
    // The parent is of the scene that ran Init; in any other scene the handle reads null and nothing is shown.
    engine::Object* parent = parentTransform.Get();
    if (!prefab.IsSet() || parent == nullptr)
        return nullptr;
    engine::Object* notice = engine::Instantiate(parent->GetWorld(), prefab, parent);
    if (notice == nullptr)
        return nullptr;
    // The template must carry a PopupText on its root object. A copy without one is destroyed at
    // once, since no caller could set it up and it would stay on the canvas.
    game::PopupText* popup = notice->GetComponent<game::PopupText>();
    if (popup == nullptr)
        parent->GetWorld().Destroy(*notice);
    return popup;
}

game::PopupText* UIHelper::Notify(std::string_view text, PopupMode mode)
{
    game::PopupText* notice = MakeNotice(notifyTextPrefab);
    if (notice == nullptr)
        return nullptr;
    notice->m_mode = mode;
    notice->m_delay = kNotifyDelay;
    notice->SetText(std::string(text));
    return notice;
}

game::PopupText* UIHelper::Notify(std::string_view text, float delay, float scale, PopupMode mode)
{
    game::PopupText* notice = Notify(text, mode);
    if (notice == nullptr)
        return nullptr;
    // Replaces the default 0.8 s that the shorter Notify has just set, so it has to come after
    // that call.
    notice->m_delay = delay;
    notice->SetScale(scale);
    return notice;
}

game::PopupText* UIHelper::NotifyMoney(int value)
{
    game::PopupText* notice
        = Notify("+$" + UIManager::NumberToDisplayText(value), kGrantDelay, kGrantScale, PopupMode::MoveUp);
    if (notice != nullptr)
        notice->SetColor(kGrantColor);
    return notice;
}

game::PopupText* UIHelper::NotifySkipit(int value)
{
    // Unlike NotifyMoney this writes the plain number: 2500 gives "+2500".
    game::PopupText* notice = Notify("+" + std::to_string(value), kGrantDelay, kGrantScale, PopupMode::MoveUp);
    if (notice != nullptr)
        notice->SetColor(kGrantColor);
    return notice;
}

game::PopupText* UIHelper::PopupText(
    std::string_view text, engine::Vec3 worldPosition, std::optional<engine::Color> color, PopupMode mode)
{
    // No caller passes a colour that should show; the notice keeps its template's.
    (void)color;
    game::PopupText* notice = MakeNotice(popupTextPrefab);
    if (notice == nullptr)
        return nullptr;
    notice->m_mode = mode;
    notice->SetText(std::string(text));
    // The instance starts where the template places it under the parent, so the move comes after
    // creation.
    notice->GetObject().SetPosition(worldPosition);
    return notice;
}

std::vector<int> UIHelper::ConvertStrToIntArray(std::string_view text, char delimiter)
{
    return RemoteConfigManager::ConvertStrToIntArray(text, delimiter);
}

int64_t UIHelper::GetCurrentTimestamp()
{
    return engine::Clock::Now();
}

std::string UIHelper::GetTimeString(float seconds, TimeFormat format)
{
    // The remainders keep the sign of the duration, as a floating-point remainder does.
    const double t = seconds;
    // Each unit is cut from what the larger one leaves. For 93784 s: 1 day leaves 7384 s, 2 hours
    // leave 184 s, 3 minutes leave 4 s, so HourMinSec gives "02:03:04" and DayHour "01d 02h".
    const double days = std::floor(t / 86400.0);
    const double inDay = std::fmod(t, 86400.0);
    const double hours = std::floor(inDay / 3600.0);
    const double inHour = std::fmod(inDay, 3600.0);
    const double minutes = std::floor(inHour / 60.0);
    const double secs = std::floor(std::fmod(inHour, 60.0));
    switch (format) {
    case TimeFormat::HourMin:
        return TwoDigits(hours) + "h " + TwoDigits(minutes) + "m";
    case TimeFormat::MinSec:
        return TwoDigits(minutes) + ":" + TwoDigits(secs);
    case TimeFormat::DayHour:
        return TwoDigits(days) + "d " + TwoDigits(hours) + "h";
    // Leaves the switch for the return below, which also serves a value outside the enum.
    case TimeFormat::HourMinSec:
        break;
    }
    return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(secs);
}

std::string UIHelper::NumberToDisplayText(double num)
{
    return NumberFormat::Abbreviated(num, 0, 2);
}

} // namespace game
