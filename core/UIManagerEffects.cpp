/*
 * Spawns and animates the HUD's reward visuals with tweens, routines and pooled labels, and
 * returns to the caller while they still play. The burst effects share one path: MakeIcon puts an
 * icon on a canvas, a first tween spreads or enlarges it, and its completion callback calls LandOn
 * with the box; only when that returns true does a second tween take the icon to local zero.
 * IncomeEffect and CollectEffect have no such hand-over and tween straight to a position read at
 * the call. Because the callbacks run later, they capture Ref handles instead of raw pointers.
 * Income labels are taken from PoolManager and go back when their sequence completes.
 */
#include "core/UIManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/Loader.h"
#include "core/MoneyIncomeEffect.h"
#include "core/NumberFormat.h"
#include "core/PlayerPrefsManager.h"
#include "core/PoolManager.h"
#include "core/RemoteConfigManager.h"
#include "core/RewardedISPanel.h"
#include "core/UIHelper.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/camera/Camera.h"
#include "engine/core/Random.h"
#include "engine/view/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/WorldLabel.h"
#include "core/UIManagerParts.h"

namespace game {

using namespace hud_parts;

// Reward effects.

engine::Animator* UIManager::MoneyBoxAnim() const
{
    return moneyBoxAnim.Get();
}

engine::Animator* UIManager::GemBoxAnim() const
{
    return gemBoxAnim.Get();
}

engine::Animator* UIManager::SkipitBoxAnim() const
{
    return skipitBoxAnim.Get();
}

engine::Animator* UIManager::StarBoxAnim() const
{
    return starBoxAnim.Get();
}

void UIManager::AddMoneyMoneyBoxEffect()
{
    Pulse(moneyBoxAnim);
}

void UIManager::AddGemGemBoxEffect()
{
    Pulse(gemBoxAnim);
}

void UIManager::AddSkipitBoxEffect()
{
    Pulse(skipitBoxAnim);
}

void UIManager::AddStarBoxEffect()
{
    Pulse(starBoxAnim);
}

engine::Object* UIManager::GameCanvasObject() const
{
    return gameCanvas.Get();
}

engine::Object* UIManager::ObjectOf(engine::Component* component)
{
    return component != nullptr ? &component->GetObject() : nullptr;
}

// Returns null for a missing parent or an unset template. The loops that call this with fixed
// arguments stop at the first null, since the next pass would ask for the same thing.
engine::Object* UIManager::MakeIcon(const engine::TemplateRef& prefab, engine::Object* parent)
{
    if (parent == nullptr || !prefab.IsSet())
        return nullptr;
    engine::Object* icon = engine::Instantiate(GetWorld(), prefab, parent);
    if (icon != nullptr)
        icon->SetLocalPosition({ 0, 0, 0 });
    return icon;
}

void UIManager::UIMoneyEffect(int count)
{
    UICollectEffect(gameCanvas, moneyPrefab, moneyIcon, count, false);
}

void UIManager::UISkipitEffect(int count)
{
    UICollectEffect(gameCanvas, ticketUIPrefab, ticketIcon, count, false);
}

void UIManager::UICollectEffect(engine::Ref<engine::Object> canvasTransform, const engine::TemplateRef& iconTemplate,
    engine::Ref<engine::Image> icon, int count, bool moveUp)
{
    const engine::Ref<engine::Object> destination(ObjectOfRef(icon));
    for (int i = 0; i < count; ++i) {
        engine::Object* coin = MakeIcon(iconTemplate, canvasTransform.Get());
        if (coin == nullptr)
            return;
        const engine::Ref<engine::Object> ref(coin);
        // Both variants start from the local zero set by MakeIcon. With moveUp every icon takes
        // the same vertical path, while the other variant draws a new point from InCircle for each
        // one.
        engine::Tween burst = moveUp ? engine::Tween::LocalMoveY(*coin, kBurstRadius, 0.5f)
                                     : engine::Tween::LocalMove(*coin, InCircle(kBurstRadius), 0.5f);
        burst.SetEase(engine::Ease::OutExpo).OnComplete([ref, destination] {
            if (LandOn(ref, destination))
                engine::Tween::LocalMove(ref, { 0, 0, 0 }, 1.5f).SetEase(engine::Ease::OutExpo);
        });
    }
}

// Places the gems one after another around a circle of radius 100, then sends each to the gem box.
void UIManager::UIGemEffect(int count)
{
    const engine::Ref<engine::Object> destination(ObjectOfRef(gemIcon));
    int angle = 0;
    float time = 0.1f;
    for (int i = 0; i < count; ++i) {
        engine::Object* gem = MakeIcon(gemUIPreafab, GameCanvasObject());
        if (gem == nullptr)
            return;
        const float radians = static_cast<float>(angle) * 3.14159265f / 180.0f;
        const engine::Ref<engine::Object> ref(gem);
        // Each gem takes 0.05 s longer than the one before to reach the circle: 0.3 s, 0.35 s, 0.4
        // s and so on. The 0.5 s wait counts from its own arrival, so the gems also leave for the
        // box one by one.
        engine::Tween::LocalMove(*gem, { 100.0f * std::cos(radians), 100.0f * std::sin(radians), 0.0f }, time + 0.2f)
            .OnComplete([ref, destination] {
                if (LandOn(ref, destination))
                    engine::Tween::LocalMove(ref, { 0, 0, 0 }, 0.4f).SetDelay(0.5f);
            });
        // Whole degrees, so seven gems sit 51 degrees apart and the circle stays open.
        angle += 360 / count;
        time += 0.05f;
    }
}

void UIManager::UITicketEffect(int count)
{
    (void)count;
    engine::Object* ticket = MakeIcon(ticketUIPrefab, GameCanvasObject());
    if (ticket == nullptr)
        return;
    const engine::Ref<engine::Object> ref(ticket);
    const engine::Ref<engine::Object> destination(ObjectOfRef(ticketIcon));
    // Timeline: 0.1 s wait, 0.5 s growing to three times the size, 0.6 s standing, then 0.4 s in
    // which flight and shrinking run together. The two last tweens need equal delays and durations
    // to stay in step, and the whole effect takes 1.6 s.
    engine::Tween::Scale(*ticket, 3.0f, 0.5f).SetDelay(0.1f).OnComplete([ref, destination] {
        if (!LandOn(ref, destination))
            return;
        engine::Tween::LocalMove(ref, { 0, 0, 0 }, 0.4f).SetDelay(0.6f);
        engine::Tween::Scale(ref, 1.0f, 0.4f).SetDelay(0.6f);
    });
}

void UIManager::UIGetStarEffect(int count)
{
    const GameManager* hub = GameManager::Instance.Get();
    if (hub == nullptr || !hub->CurrentAreaDirtyIsDone)
        return;
    // With these values a star spreads for 0.75 s and then flies for 1.5 s without a pause.
    UIStarEffect(starUIPrefab, progressLevelBox.Get(), count, 1.0f, 1.5f, 0.0f);
}

void UIManager::UIStarEffect(
    const engine::TemplateRef& prefab, engine::Object* destination, int count, float scale, float duration, float delay)
{
    // The stars always end in the level bar's box, whatever destination and scale say.
    (void)destination;
    (void)scale;
    const engine::Ref<engine::Object> box = progressLevelBox;
    for (int i = 0; i < count; ++i) {
        engine::Object* star = MakeIcon(prefab, GameCanvasObject());
        if (star == nullptr)
            return;
        const engine::Ref<engine::Object> ref(star);
        // The burst takes half of duration, the flight all of it, and the pause between them is
        // twice delay. A duration of 1 and a delay of 0.2 give 0.5 s, 0.4 s and 1 s.
        engine::Tween::LocalMove(*star, InCircle(kBurstRadius), duration * 0.5f)
            .SetEase(engine::Ease::OutExpo)
            .OnComplete([ref, box, duration, delay] {
                if (LandOn(ref, box)) {
                    engine::Tween::LocalMove(ref, { 0, 0, 0 }, duration)
                        .SetDelay(delay * 2.0f)
                        .SetEase(engine::Ease::OutExpo);
                }
            });
    }
}

void UIManager::IncomeEffect(engine::Vec3 worldPosition, int count)
{
    const engine::Camera* camera = engine::Camera::Main();
    engine::Object* canvas = GameCanvasObject();
    engine::Object* box = ObjectOfRef(moneyIcon);
    if (camera == nullptr || canvas == nullptr || box == nullptr)
        return;
    // The projected screen point is used directly as a position on the canvas, with its depth
    // dropped when the coin is placed. The target is read once, so coins already queued do not
    // follow a box that moves.
    engine::Vec3 p = camera->WorldToScreenPoint(worldPosition);
    const engine::Vec3 target = box->Position();
    float delay = IncomeEffectMinDelay;
    for (int i = 0; i < count; ++i) {
        // Each coin starts near the one before, so they scatter as a random walk from the place of the income.
        p = p + InCircle(70.0f);
        engine::Object* coin = MakeIcon(moneyPrefab, canvas);
        if (coin == nullptr)
            return;
        coin->SetPosition({ p.x, p.y, 0.0f });
        coin->SetLocalScale(coin->LocalScale() * 1.25f);
        // Shrinking and flight share the same delay, so a coin stands enlarged at its starting
        // place until its turn. For five coins the delays run from 0.1 s to 0.3 s, and the last
        // one arrives after 0.8 s.
        engine::Tween::Scale(*coin, 1.0f, 0.5f).SetDelay(delay);
        engine::Tween::Move(*coin, target, 0.5f).SetEase(engine::Ease::InSine).SetDelay(delay);
        delay += 0.05f;
    }
}

void UIManager::UIVideoMoneyEffect()
{
    StartRoutine(_MoveMoneyToUI());
}

engine::Routine UIManager::_MoveMoneyToUI()
{
    for (int i = 0; i < 15; ++i) {
        // Looked up again on every pass, because the box may be destroyed while the routine is
        // suspended. A pass that cannot make a coin still waits its 0.04 s.
        engine::Object* box = ObjectOfRef(moneyIcon);
        if (!moneyPrefabs.empty() && box != nullptr) {
            const engine::TemplateRef& prefab
                = moneyPrefabs[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(moneyPrefabs.size())))];
            if (engine::Object* coin = MakeIcon(prefab, GameCanvasObject())) {
                // The order matters: the height of 200 is measured in the canvas's space, and the
                // change of parent then keeps the coin where it is on the screen. After that,
                // local zero means the box, so the tween ends there.
                coin->SetLocalPosition({ 0, 200, 0 });
                coin->SetParent(box, engine::Object::Keep::World);
                engine::Tween::LocalMove(*coin, { 0, 0, 0 }, 0.5f);
            }
        }
        co_await engine::WaitSeconds(0.04);
    }
}

engine::RoutineHandle UIManager::IncrementalTextAdd(float firstAmount, float lastAmount,
    engine::Ref<engine::Text> textComponent, std::string extraSign, float delay, bool numberToDisplay)
{
    return StartRoutine(
        _IncrementalTextAdd(firstAmount, lastAmount, textComponent, std::move(extraSign), delay, numberToDisplay));
}

// The parameters are taken by value because the routine outlives the call that started it;
// references to the caller's arguments could dangle after the first wait. The lambda may capture
// them by reference, since it lives in the same routine frame.
engine::Routine UIManager::_IncrementalTextAdd(float firstAmount, float lastAmount,
    engine::Ref<engine::Text> textComponent, std::string extraSign, float delay, bool numberToDisplay)
{
    auto show = [&extraSign, numberToDisplay, &textComponent](float value) {
        engine::Text* text = textComponent.Get();
        if (text == nullptr)
            return false;
        text->SetText(extraSign + (numberToDisplay ? NumberToDisplayText(value) : NumberFormat::General(value)));
        return true;
    };
    co_await engine::WaitSeconds(delay);
    // The step is negative when the amount falls, so counting down works the same way. From 100 to
    // 200 the text shows 110 first and reaches 200 at the tenth step; firstAmount itself is not
    // written.
    const float step = (lastAmount - firstAmount) / 10.0f;
    float value = firstAmount;
    for (int i = 0; i < 10; ++i) {
        value += step;
        // A text destroyed meanwhile (its panel closed with the scene) ends the count quietly.
        if (!show(value))
            co_return;
        co_await engine::WaitSeconds(0.05);
    }
    // Ten float additions can drift slightly from the goal, so the exact amount is written last.
    show(lastAmount);
}

void UIManager::MoneyIncomeEffect(engine::Vec3 position, float value)
{
    // Starts 3 above the position, rises 1, stands for 0.3 s and shrinks in 0.2 s, which is 1 s in
    // all with the 0.5 s rise.
    ShowIncomeLabel(position, "+" + NumberFormat::General(value), IncomeLabelMotion { 3.0f, 1.0f, 0.3f, 0.2f });
}

void UIManager::MoneyIncomeEffect2(engine::Vec3 position, float value)
{
    // Starts lower but rises further than the payment label, and is gone after 0.7 s.
    ShowIncomeLabel(position, "+" + NumberToDisplayText(value), IncomeLabelMotion { 1.0f, 3.0f, 0.1f, 0.1f });
}

void UIManager::ShowIncomeLabel(engine::Vec3 position, const std::string& text, IncomeLabelMotion motion)
{
    PoolManager* pools = PoolManager::Instance.Get();
    // The game:: qualifier is required: inside this class the plain name finds the method
    // MoneyIncomeEffect, not the label type.
    game::MoneyIncomeEffect* label
        = pools != nullptr && pools->AddMoneyEffectPool ? PoolManager::Take(*pools->AddMoneyEffectPool) : nullptr;
    if (label == nullptr)
        return;
    if (engine::WorldLabel* income = label->incomeText.Get())
        income->SetText(text);
    engine::Object& o = label->GetObject();
    // Must come before the sequence is built, because the rise's end height is computed from the
    // label's position at that moment. A payment at height 0 starts its label at 3 and ends it at
    // 4.
    o.SetPosition(position + engine::Vec3 { 0, motion.startHeight, 0 });
    const engine::Ref<game::MoneyIncomeEffect> ref(label);
    const engine::Ref<PoolManager> pool(pools);
    engine::Sequence::Create(GetWorld())
        .Append(engine::Tween::MoveY(o, o.Position().y + motion.rise, 0.5f))
        .AppendInterval(motion.pause)
        .Append(engine::Tween::Scale(o, 0.0f, motion.shrink))
        .OnComplete([ref, pool] {
            if (PoolManager* p = pool.Get(); p != nullptr && p->AddMoneyEffectPool)
                PoolManager::Return(*p->AddMoneyEffectPool, ref.Get());
        });
}

void UIManager::UIIncomeEffect(engine::Vec3 startPosition, const engine::TemplateRef& prefab,
    engine::Object* destination, int count, float scale, float duration, float delay)
{
    // The icons always end in the gem box, whatever destination and scale say.
    (void)destination;
    (void)scale;
    const engine::Ref<engine::Object> box(ObjectOfRef(gemIcon));
    for (int i = 0; i < count; ++i) {
        engine::Object* icon = MakeIcon(prefab, GameCanvasObject());
        if (icon == nullptr)
            return;
        // startPosition is local to the HUD canvas, unlike the world point that IncomeEffect
        // projects.
        icon->SetLocalPosition(startPosition);
        const engine::Vec2 direction = engine::Random::InsideUnitCircle().Normalized();
        // The direction is normalised, so the icons lie on a ring around the start instead of
        // filling a disc. The ring grows with the number of icons: five give a radius of 50.
        const engine::Vec3 spread
            = startPosition + engine::Vec3 { direction.x, direction.y, 0.0f } * (static_cast<float>(count) * 10.0f);
        const engine::Ref<engine::Object> ref(icon);
        // Depends on count and not on the icon's index, so all icons of one call leave together.
        // Five icons with no delay wait 0.75 s after spreading.
        const float wait = delay + 0.05f * static_cast<float>(count) + 0.5f;
        engine::Tween::LocalMove(*icon, spread, 0.2f).OnComplete([ref, box, duration, wait] {
            if (LandOn(ref, box))
                engine::Tween::LocalMove(ref, { 0, 0, 0 }, duration).SetDelay(wait);
        });
    }
}

void UIManager::CollectEffect(
    engine::Vec3 startPosition, const engine::TemplateRef& uiTemplate, engine::Object* destination)
{
    // The icon always starts at the screen's centre.
    (void)startPosition;
    engine::Object* icon = MakeIcon(uiTemplate, GameCanvasObject());
    if (icon == nullptr)
        return;
    icon->SetPosition(
        { static_cast<float>(engine::Screen::Width() / 2), static_cast<float>(engine::Screen::Height() / 2), 0.0f });
    // Doubles the template's own scale, and the tween below brings it to 1 after a second's hold.
    icon->SetLocalScale(icon->LocalScale() * 2.0f);
    engine::Tween::Scale(*icon, 1.0f, 0.5f).SetDelay(1.0f);
    // The destination's position is read now and its pointer is not kept, so the object need not
    // outlive this call. Without a destination the icon only shrinks in place.
    if (destination != nullptr)
        engine::Tween::Move(*icon, destination->Position(), 0.5f).SetDelay(1.0f);
}

} // namespace game
