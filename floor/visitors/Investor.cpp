/*
 * Plays a one-time visit in which an investor walks in, talks through two texts, pays coins and
 * unlocks the builder of a zone's block. OnEnable decides from the prefs whether the visit takes
 * place, and Start launches the arrival routine. From the contact with the destination on, button
 * presses and delayed calls lead from step to step until the camera returns to the player. The
 * visiting flag is copied to MetaManager, so it must be lowered on each way out, the scene's end
 * included.
 */
#include "floor/visitors/Investor.h"

#include "cleaning/DustyFloorManager.h"
#include "core/GameManager.h"
#include "core/MetaManager.h"
#include "core/Popup.h"
#include "core/UIManager.h"
#include "engine/anim/Animator.h"
#include "engine/services/Services.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "floor/blocks/Block.h"
#include "floor/player/ZoomManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Investor);

void Investor::Describe(engine::ComponentType<Investor>& type)
{
    type.Field("panel", &Investor::panel)
        .Field("frame", &Investor::frame)
        .Field("firstTxt", &Investor::firstTxt)
        .Field("secondTxt", &Investor::secondTxt)
        .Field("okButton", &Investor::okButton)
        .Field("getButton", &Investor::getButton)
        .Field("destination", &Investor::destination)
        .Field("zoneBlock", &Investor::zoneBlock)
        .Field("anim", &Investor::anim)
        .Field("rewardAmount", &Investor::rewardAmount);
    type.Method("OnOkButton", &Investor::OnOkButton).Method("OnGetButton", &Investor::OnGetButton);
}

// The parent's name tells investors apart: under a parent named Zone2 the key is
// INV_Tut_Done_Zone2. Parents with equal names share one record, and renaming a parent starts a
// new one.
std::string Investor::TutorialDoneKey() const
{
    const engine::Object* parent = GetObject().Parent();
    return "INV_Tut_Done_" + (parent != nullptr ? parent->Name() : std::string());
}

bool Investor::TutorialDone() const
{
    return engine::Services::GetPrefs().GetInt(TutorialDoneKey(), 0) == 1;
}

void Investor::SetActive(engine::Component* component, bool active)
{
    if (component != nullptr)
        component->GetObject().SetActive(active);
}

void Investor::SetVisiting(bool value)
{
    visiting = value;
    if (MetaManager* meta = MetaManager::Instance.Get())
        meta->IsInvestorActive = value;
}

// The key is written at the first showing, not at the payout, so a visit that was cut short is not
// played again. The block's builder flag is set in the same step and so does not depend on the
// visit reaching its end.
void Investor::OnEnable()
{
    if (hidden || visiting || paid)
        return;
    if (TutorialDone()) {
        hidden = true;
        if (engine::Object* parent = GetObject().Parent())
            parent->SetActive(false);
        return;
    }
    engine::Services::GetPrefs().SetInt(TutorialDoneKey(), 1);
    if (Block* zone = zoneBlock.Get())
        zone->SetIsBuilderUnlocked(true);
}

void Investor::Start()
{
    // OnEnable has to run first: it sets hidden for a visit already recorded, and then no arrival
    // may start.
    if (hidden)
        return;
    agent = engine::Ref<engine::NavAgent>(GetObject().GetComponent<engine::NavAgent>());
    originalPos = GetObject().Position();
    StartRoutine(Arrival());
}

void Investor::OnDestroy()
{
    // The scene ends mid-visit: the restaurant that follows must not wait for this investor.
    if (visiting)
        SetVisiting(false);
}

engine::Routine Investor::Arrival()
{
    co_await engine::WaitSeconds(3.0);
    for (;;) {
        // The managers are fetched again in each round, as they may change during the wait. A
        // missing one counts as no obstacle; night, a dirty floor or an open popup each put the
        // visit off by another 3 seconds.
        const MetaManager* meta = MetaManager::Instance.Get();
        const DustyFloorManager* dust = DustyFloorManager::Instance.Get();
        const UIManager* hud = UIManager::Instance.Get();
        const bool night = meta != nullptr && meta->NightMode;
        const bool dusty = dust != nullptr && dust->FloorIsDirty;
        const bool popup = hud != nullptr && hud->HasPopup();
        if (!night && !dusty && !popup)
            break;
        co_await engine::WaitSeconds(3.0);
    }
    // Raised before the walk starts, because OnTriggerEnter ignores the destination while no visit
    // is on.
    SetVisiting(true);
    if (ZoomManager* camera = ZoomManager::Instance())
        camera->ChangeTarget(GetObject());
    if (engine::NavAgent* walker = agent.Get(); walker != nullptr && destination.Get() != nullptr) {
        walker->SetEnabled(true);
        walker->SetStopped(false);
        walker->SetDestination(destination->Position());
    }
    if (engine::Image* backdrop = panel.Get()) {
        backdrop->GetObject().SetActive(true);
        if (UIManager* ui = UIManager::Instance.Get())
            ui->AddToPopupQ(Popup(engine::Ref<engine::Object>(backdrop->GetObject()), true, true));
    }
}

void Investor::OnTriggerEnter(engine::Collider& other)
{
    if (!other.CompareTag("InvestorDest") || !visiting)
        return;
    // The marker is removed at the first contact, so it cannot start the dialog a second time.
    GetWorld().Destroy(other.GetObject());
    if (engine::Image* dialog = frame.Get()) {
        dialog->GetObject().SetActive(true);
        if (UIManager* ui = UIManager::Instance.Get())
            ui->AddToPopupQ(Popup(engine::Ref<engine::Object>(dialog->GetObject()), true, true));
    }
    SetActive(firstTxt.Get(), true);
    Invoke("ShowOkButton", 2.0f, [this] { ShowOkButton(); });
}

void Investor::ShowOkButton()
{
    SetActive(okButton.Get(), true);
}

void Investor::ShowGetButton()
{
    SetActive(getButton.Get(), true);
}

// Swaps the first text for the second; the button that pays follows 2 seconds later.
void Investor::OnOkButton()
{
    SetActive(okButton.Get(), false);
    SetActive(firstTxt.Get(), false);
    SetActive(secondTxt.Get(), true);
    Invoke("ShowGetButton", 2.0f, [this] { ShowGetButton(); });
}

void Investor::OnGetButton()
{
    if (paid || !visiting)
        return;
    // Set before the coins are added, so a second press finds it and returns without paying again.
    paid = true;
    SetActive(getButton.Get(), false);
    SetActive(frame.Get(), false);
    if (GameManager* hub = GameManager::Instance.Get())
        hub->AddToCoinWithUIEffect(rewardAmount, 10);
    if (Block* zone = zoneBlock.Get())
        zone->UnlockBuilder(false);
    Invoke("SendInvestorOut", 1.0f, [this] { SendInvestorOut(); });
}

// The camera goes back after a fixed 2 seconds, whether or not the investor has reached his
// starting point by then.
void Investor::SendInvestorOut()
{
    if (engine::NavAgent* walker = agent.Get())
        walker->SetDestination(originalPos);
    Invoke("ZoombackToPlayer", 2.0f, [this] { ZoombackToPlayer(); });
}

// Last step of the visit, 3 seconds after the payout: 1 before the walk out and 2 during it. Only
// here does MetaManager learn that the investor is no longer active.
void Investor::ZoombackToPlayer()
{
    if (ZoomManager* camera = ZoomManager::Instance())
        camera->ResetTargetToPlayer();
    SetVisiting(false);
    SetActive(panel.Get(), false);
}

void Investor::Update()
{
    engine::Animator* animator = anim.Get();
    const engine::NavAgent* walker = agent.Get();
    if (animator == nullptr || walker == nullptr)
        return;
    const engine::Vec3 v = walker->Velocity();
    // The sum is the squared speed, so anything faster than 0.1 units per second counts as
    // walking.
    if (v.x * v.x + v.y * v.y + v.z * v.z > 0.01f) {
        animator->SetBool("Walk", true);
    } else {
        animator->SetBool("Idle", true);
        animator->SetBool("Walk", false);
    }
}

} // namespace game
