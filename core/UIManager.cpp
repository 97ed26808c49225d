#include "core/UIManager.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "cleaning/NightManager.h"
#include "core/RemoteConfigManager.h"
#include "core/RewardedISPanel.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// The pattern "0.#": one decimal at most, rounded half away from zero, the point left out for a whole number.
std::string OneDecimal(double value)
{
    double rounded = std::round(value * 10.0) / 10.0;
    if (rounded == 0.0)
        rounded = 0.0; // No "-0".
    std::string text = fmt::format("{:.1f}", rounded);
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, ".0") == 0)
        text.resize(text.size() - 2);
    return text;
}

// A plain number: up to six significant digits, so the sums of a count read 3.6, not 3.599999.
std::string PlainNumber(float value)
{
    return fmt::format("{:.6g}", value);
}

void SetShown(engine::Object* object, bool shown)
{
    if (object != nullptr)
        object->SetActive(shown);
}

} // namespace

ENGINE_REGISTER_COMPONENT(UIManager);

void UIManager::Describe(engine::ComponentType<UIManager>& type)
{
    type.Field("coinAmountText", &UIManager::coinAmountText)
        .Field("gemAmountText", &UIManager::gemAmountText)
        .Field("skipItAmountText", &UIManager::skipItAmountText)
        .Field("mapTutBox", &UIManager::mapTutBox)
        .Field("notifyCanvas", &UIManager::notifyCanvas)
        .Field("moneyPrefab", &UIManager::moneyPrefab)
        .Field("ticketUIPrefab", &UIManager::ticketUIPrefab)
        .Field("ISAdNotifyText", &UIManager::ISAdNotifyText)
        .Field("ISAdNotifyFillImage", &UIManager::ISAdNotifyFillImage)
        .Field("rewardedISPanel", &UIManager::rewardedISPanel)
        .Field("speedBoosterTimerBox", &UIManager::speedBoosterTimerBox)
        .Field("capacityBoosterTimerBox", &UIManager::capacityBoosterTimerBox)
        .Field("speedBoosterTimerText", &UIManager::speedBoosterTimerText)
        .Field("capacityBoosterTimerText", &UIManager::capacityBoosterTimerText)
        .Field("dayStartPanel", &UIManager::dayStartPanel);
}

void UIManager::Awake()
{
    engine::ClaimIfEmpty(Instance, this);
}

void UIManager::OnDestroy()
{
    Instance.ClearIf(this);
}

void UIManager::AddToPopupQ(Popup popup)
{
    popupQ.push_back(popup);
}

void UIManager::ShowISAdNotifyBox(bool show)
{
    (void)show;
}

void UIManager::ShowRewardedIsPanel()
{
    RewardedISPanel* panel = rewardedISPanel.Get();
    if (panel == nullptr)
        return;
    panel->Init(RemoteConfigManager::RewardedIS());
    panel->GetObject().SetActive(true);
}

void UIManager::ShowBoosterTimer(BoosterType type, bool active)
{
    switch (type) {
    case BoosterType::Skateboard:
        SetShown(speedBoosterTimerBox.Get(), active);
        break;
    case BoosterType::Stack2X:
        SetShown(capacityBoosterTimerBox.Get(), active);
        break;
    case BoosterType::NightBooster:
        if (const NightManager* night = NightManager::Instance.Get()) {
            if (engine::Text* text = night->daylightTimerText.Get())
                SetShown(&text->GetObject(), active);
        }
        break;
    default:
        break;
    }
}

void UIManager::ShowDayStartPanel()
{
    AddToPopupQ(Popup(dayStartPanel, false, true));
}

std::string UIManager::NumberToDisplayText(double num)
{
    struct Range {
        double unit;
        const char* suffix;
    };
    static constexpr Range kRanges[] = {
        { 1e15, "Qd" }, { 1e12, "T" }, { 1e9, "B" }, { 1e6, "M" }, { 1e3, "K" },
    };
    if (num >= 1e18)
        return OneDecimal(num) + "Zil";
    for (const Range& r : kRanges) {
        if (num >= r.unit)
            return OneDecimal(num / r.unit) + r.suffix;
    }
    return OneDecimal(num);
}

engine::RoutineHandle UIManager::IncrementalTextAdd(float firstAmount, float lastAmount,
    engine::Ref<engine::Text> textComponent, std::string extraSign, float delay, bool numberToDisplay)
{
    return StartRoutine(
        _IncrementalTextAdd(firstAmount, lastAmount, textComponent, std::move(extraSign), delay, numberToDisplay));
}

engine::Routine UIManager::_IncrementalTextAdd(float firstAmount, float lastAmount,
    engine::Ref<engine::Text> textComponent, std::string extraSign, float delay, bool numberToDisplay)
{
    auto format = [&](float value) {
        return extraSign + (numberToDisplay ? NumberToDisplayText(value) : PlainNumber(value));
    };
    co_await engine::WaitSeconds(delay);
    const float step = (lastAmount - firstAmount) / 10.0f;
    float value = firstAmount;
    for (int i = 0; i < 10; ++i) {
        value += step;
        SetLabel(textComponent, format(value));
        co_await engine::WaitSeconds(0.05);
    }
    SetLabel(textComponent, format(lastAmount));
}

void UIManager::UIMoneyEffect(int count)
{
    (void)count;
}

void UIManager::UISkipitEffect(int count)
{
    (void)count;
}

void UIManager::UIGemEffect(int count)
{
    (void)count;
}

void UIManager::UICollectEffect(engine::Ref<engine::Object> canvasTransform, const engine::TemplateRef& iconTemplate,
    engine::Ref<engine::Image> icon, int count, bool moveUp)
{
    (void)canvasTransform;
    (void)iconTemplate;
    (void)icon;
    (void)count;
    (void)moveUp;
}

void UIManager::UpdateLevelProgress()
{
}

void UIManager::ShowLevelUpPanel()
{
    Invoke("ShowLevelUpPanelWithDelay", 2.0f, [this] { ShowLevelUpPanelWithDelay(); });
}

void UIManager::ShowLevelUpPanelWithDelay()
{
}

void UIManager::UpdateOpponentCount(std::string_view text)
{
    (void)text;
}

void UIManager::SetLabel(const engine::Ref<engine::Text>& label, std::string text)
{
    if (engine::Text* t = label.Get())
        t->SetText(std::move(text));
}

std::string UIManager::GetLabel(const engine::Ref<engine::Text>& label)
{
    const engine::Text* t = label.Get();
    return t != nullptr ? t->GetText() : std::string {};
}

} // namespace game
