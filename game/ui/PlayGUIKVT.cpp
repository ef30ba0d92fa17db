/*
 * Wires the buttons that lie over play and keeps the hints beside them current. The screen buttons
 * go through Bind, which reports a press and then runs its action. The dots share one path: an
 * event arrives, Check asks the subclass's IsWithinReach, and the toggler takes the answer. Auto
 * attack keeps its state in the data manager, and its toggler follows the change event.
 */
#include "game/ui/PlayGUIKVT.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/animation/TogglerGroupKVT.h"
#include "foundation/core/DateTimeExtensionKVT.h"
#include "foundation/core/LockedFeatureDataKVT.h"
#include "game/actors/PlayerKVT.h"
#include "game/app/AppManagerKVT.h"
#include "game/app/DataManagerKVT.h"
#include "game/app/Game.h"
#include "game/app/GameplayManagerKVT.h"
#include "game/app/GameplayTimeKVT.h"
#include "game/economy/Equipment.h"
#include "game/houses/RebirthData.h"
#include "game/houses/WorkerSlotKVT.h"
#include "game/ui/CollectionGUIKVT.h"
#include "game/ui/EventGUI.h"
#include "game/ui/PickaxeGUI.h"
#include "game/ui/RebirthGUI.h"
#include "game/ui/SettingGUIKVT.h"
#include "game/ui/SkinGUIPMR.h"
#include "game/workers/ItemStorageKVT.h"
#include "game/world/WorldDataKVT.h"
#include "services/ads/AdManager.h"

namespace {
const Register<PlayGUIKVT, AutoAttackToggler, PickaxeNoti, RebirthNoti, TimeDisplayPMR> classes;
}

void PlayGUIKVT::Describe(Fields<PlayGUIKVT>& fields) {
    using Self = PlayGUIKVT;
    fields.Include<BaseGUI>();
    fields.Add("pauseButton", &Self::pauseButton).Add("refreshButton", &Self::refreshButton);
    fields.Add("collectionButton", &Self::collectionButton).Add("dropButton", &Self::dropButton);
    fields.Add("skinButton", &Self::skinButton).Add("pickaxeButton", &Self::pickaxeButton);
    fields.Add("rebirthButton", &Self::rebirthButton).Add("eventButton", &Self::eventButton);
}

void PlayGUIKVT::OnStart() {
    Bind(*pauseButton, "setting", [] { OpenScreen<SettingGUIKVT>(); });
    Bind(*refreshButton, "refresh_position", [] { GameplayManagerKVT::Ins()->RefreshPosition(); });
    Bind(*rebirthButton, "rebirth", [] { OpenScreen<RebirthGUI>(); });
    Bind(*eventButton, "event", [] { OpenScreen<EventGUI>(); });
    Bind(*skinButton, "skin", [] { OpenScreen<SkinGUIPMR>(); });
    Bind(*pickaxeButton, "pickaxe", [] { OpenScreen<PickaxeGUI>(); });
    Bind(*collectionButton, "collection", [] { OpenScreen<CollectionGUIKVT>(); });
}

void PlayGUIKVT::Bind(Button& button, std::string_view id, void (*action)()) {
    // Captures the view and not a copy of the text, so the id must outlive the button's listener;
    // the string literals passed in OnStart do. The action is a plain function pointer, so a
    // lambda given here cannot capture anything.
    button.OnClick.Add(this, [id, action] {
        AppManagerKVT::Ins()->TrackClickEvent(id);
        action();
    });
}

// Asked anew in each late update, so nobody has to tell this screen when a worker is picked up,
// secured or lost.
void PlayGUIKVT::OnLateUpdate() { dropButton->SetActive(Player()->workerCollector->HasUnsecuredWorker()); }

void AutoAttackToggler::Describe(Fields<AutoAttackToggler>& fields) {
    using Self = AutoAttackToggler;
    fields.Add("button", &Self::button).Add("ads", &Self::ads).Add("toggler", &Self::toggler);
}

void AutoAttackToggler::OnStart() {
    button->OnClick.Add(this, &AutoAttackToggler::Click);
    // The change event reports only later switches, so the starting state is set by hand.
    toggler->SetState(DataManagerKVT::Ins()->IsAutoAttack());
    ads->SetActive(!DataManagerKVT::Ins()->AutoAttackEnabled());
    DataManagerKVT::OnChangeAuto.Add(toggler, &TogglerGroupKVT::SetState);
}

void AutoAttackToggler::Click() {
    // Once unlocked, a press only switches and no ad is shown.
    if (DataManagerKVT::Ins()->AutoAttackEnabled()) return DataManagerKVT::Ins()->ToggleAutoAttack();
    // Unlocks first and then toggles, so the press that led to the ad also switches auto attack.
    // The badge is hidden here because OnStart, the other place that sets it, has already run.
    const auto onReward = [this] {
        DataManagerKVT::Ins()->SetAutoAttackEnabled(true);
        DataManagerKVT::Ins()->ToggleAutoAttack();
        ads->SetActive(false);
    };
    API::AdManager::Ins()->ShowRewardedVideo("auto_attack", {this, onReward});
}

void MoneyNoti::Describe(Fields<MoneyNoti>& fields) { fields.Add("toggler", &MoneyNoti::toggler); }

void MoneyNoti::OnStart() {
    LockedFeatureDataKVT::OnOwned.Add(this, &MoneyNoti::Check);
    WorldDataKVT::OnChangeMoney.Add(this, [this](BigNumberKVT money) {
        // Stored because OnOwned also leads to Check but brings no amount; the comparison then
        // uses the last one known.
        currentMoney = money;
        Check();
    });
    // Without this first reading the dot would be judged on an unset amount until the money next
    // changed.
    currentMoney = CurrentWorld()->Money();
    Check();
}

void MoneyNoti::Check() { toggler->SetState(IsWithinReach()); }

bool PickaxeNoti::IsWithinReach() const {
    const auto next = DataManagerKVT::Ins()->Pickaxes->GetFirstLock();
    // With no next pickaxe the dot stays off. Having exactly the price counts as within reach.
    return next && currentMoney >= next->Price;
}

void RebirthNoti::OnStart() {
    // A rebirth asks for workers as well as money, so a change in a worker slot can alter the
    // answer too.
    WorkerSlotKVT::OnUpdateState.Add(this, [this] { Check(); });
    // Still needed for the money and ownership events and for the first check.
    MoneyNoti::OnStart();
}

bool RebirthNoti::IsWithinReach() const {
    const auto next = DataManagerKVT::Ins()->Rebirth->GetFirstRebirth();
    // Asks the rebirth itself and leaves currentMoney aside, since money alone does not decide it.
    return next && next->MeetRequirement();
}

void TimeDisplayPMR::Describe(Fields<TimeDisplayPMR>& fields) { fields.Add("timeText", &TimeDisplayPMR::timeText); }

void TimeDisplayPMR::OnStart() {
    // The event brings seconds, which are turned into text on each call. Until the first one the
    // label keeps the text it already had.
    GameplayTimeKVT::OnUpdatePlayTime.Add(
        this, [this](float seconds) { timeText->SetText(DateTimeExtensionKVT::ToMinuteFormat(seconds)); });
    Object().SetActive(false);
}
