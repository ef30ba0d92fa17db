/*
 * Keeps a saved stock of each booster, and applies, times and undoes its effect on the player. A
 * run goes through UseBooster into a routine that applies the effect, waits and hands over to End,
 * which undoes it. The map of running boosters, keyed by ID, tells ShowShield and the stand in the
 * world when an offer would be pointless. Both offers reach UseBooster from a success callback,
 * the first by way of a popup and the second straight from a rewarded ad.
 */
#include "game/economy/Boosters.h"

#include "engine/core/Prefs.h"
#include "engine/ui/Label.h"
#include "foundation/core/PlayerPrefsExtension.h"
#include "foundation/core/TransformExtensionKVT.h"
#include "game/actors/PlayerKVT.h"
#include "game/app/Game.h"
#include "game/app/GameplayManagerKVT.h"
#include "game/ui/GiftGUITJV.h"
#include "game/ui/WorldButtons.h"
#include "services/ads/AdManager.h"

namespace {
const Register<SpeedBoosterPMR, ShieldBoosterPMR, IncomeBoosterPMR, BoosterManagerPMR, GetBoosterPointPMR> classes;
}

void BoosterPMR::Describe(Fields<BoosterPMR>& fields) {
    using Self = BoosterPMR;
    fields.Include<BaseDataKVT>();
    fields.Add("TimeUse", &Self::TimeUse).Add("AdsPrice", &Self::AdsPrice).Add("ModelPrefab", &Self::ModelPrefab);
}

int BoosterPMR::Quantity() const { return PlayerPrefsExtension::GetCount(QuantityKey()); }

void BoosterPMR::SetQuantity(int value) {
    // Saves first, so a listener that calls Quantity sees the value it was told.
    Prefs::SetInt(QuantityKey(), value);
    OnUpdateQuantity.Raise(ID, value);
}

bool BoosterPMR::Consume() {
    if (Quantity() <= 0) return false;
    SetQuantity(Quantity() - 1);
    return true;
}

void BoosterPMR::Get(int amount) {
    // Two events follow: from a stock of 3, an amount of 2 announces 5 through OnUpdateQuantity
    // and then 2 through OnCollect.
    SetQuantity(Quantity() + amount);
    OnCollect.Raise(ID, amount);
}

void SpeedBoosterPMR::Boost(PlayerKVT& player) { player.SetSpeedUp(true); }
void SpeedBoosterPMR::RemoveBoost(PlayerKVT& player) { player.SetSpeedUp(false); }

void ShieldBoosterPMR::Boost(PlayerKVT& player) { player.ToggleShield(true); }
void ShieldBoosterPMR::RemoveBoost(PlayerKVT& player) { player.ToggleShield(false); }

void IncomeBoosterPMR::Describe(Fields<IncomeBoosterPMR>& fields) {
    fields.Include<BoosterPMR>().Add("Multiplier", &IncomeBoosterPMR::Multiplier);
}

// Sets the factor instead of multiplying it, so a second run at 2 leaves it at 2 and not 4.
void IncomeBoosterPMR::Boost(PlayerKVT& /*player*/) { GameplayManagerKVT::Ins()->IncomeMultiplier = Multiplier; }
void IncomeBoosterPMR::RemoveBoost(PlayerKVT& /*player*/) { GameplayManagerKVT::Ins()->IncomeMultiplier = 1; }

void BoosterManagerPMR::Describe(Fields<BoosterManagerPMR>& fields) {
    using Self = BoosterManagerPMR;
    fields.Add("shieldBooster", &Self::shieldBooster).Add("baseShieldDelay", &Self::baseShieldDelay);
    fields.Add("increaseShieldDelay", &Self::increaseShieldDelay).Add("showShieldTimer", &Self::showShieldTimer);
}

// Takes nothing from the stock; that is left to Consume.
void BoosterManagerPMR::UseBooster(Ref<BoosterPMR> booster, std::string_view placement) {
    Track("use_booster", {{"id", booster->ID}, {"placement", std::string(placement)}});
    StartRoutine(IEBoost(booster));
}

Routine BoosterManagerPMR::IEBoost(Ref<BoosterPMR> booster) {
    // Entered before the events, so that their listeners already find IsBoosting true. A repeat
    // leaves the existing entry as it is.
    usingBooster.emplace(booster->ID, booster);
    OnUseBooster.Raise(booster, static_cast<float>(booster->TimeUse));
    booster->Boost(*Player());
    OnUpdateBoosterState.Raise(booster, true);
    co_await Seconds(booster->TimeUse);
    End(booster);
}

void BoosterManagerPMR::End(Ref<BoosterPMR> booster) {
    OnUpdateBoosterState.Raise(booster, false);
    booster->RemoveBoost(*Player());
    usingBooster.erase(booster->ID);
}

// Each End erases its entry, which is what lets the loop finish. The routines are stopped
// afterwards, or those still waiting would call End again for effects already removed.
void BoosterManagerPMR::ClearBooster() {
    while (!usingBooster.empty()) End(usingBooster.begin()->second);
    StopAllRoutines();
}

void BoosterManagerPMR::ShowShield() {
    if (IsBoosting(*shieldBooster) || !showShieldTimer.Call()) return;
    // Counts the offer as refused before it opens, and the success callback takes that back. With
    // a base of 30 and an increase of 10, the first offer sets the wait to 40, a second untaken
    // one to 50, and taking an offer returns it to 30.
    SetRejectShieldCount(rejectShieldCount + 1);
    ShowGetBooster(shieldBooster, {this, [this] { SetRejectShieldCount(0); }});
}

void BoosterManagerPMR::SetRejectShieldCount(int count) {
    rejectShieldCount = count;
    showShieldTimer.SetTimeDelay(baseShieldDelay + increaseShieldDelay * static_cast<float>(count));
    showShieldTimer.ResetNextTime();
}

void BoosterManagerPMR::ShowGetBooster(Ref<BoosterPMR> booster, Callback<> success, Callback<> finish) {
    const auto take = [this, booster, success = std::move(success)] {
        success();
        UseBooster(booster, "popup");
    };
    ShowAds(booster->ID, booster->Name, booster->Description, booster->AdsPrice, booster->Avatar, {this, take},
            std::move(finish));
}

void BoosterManagerPMR::ShowAds(std::string_view id, std::string_view name, std::string_view description, int adsPrice,
                                Ref<Sprite> avatar, Callback<> success, Callback<> finish) {
    const auto popup = OpenScreen<GiftGUITJV>();
    popup->SetInfor(id, name, description, adsPrice, avatar, std::move(success));
    popup->OnClose(std::move(finish));
}

void GetBoosterPointPMR::Describe(Fields<GetBoosterPointPMR>& fields) {
    using Self = GetBoosterPointPMR;
    fields.Add("booster", &Self::booster).Add("button", &Self::button).Add("nameText", &Self::nameText);
    fields.Add("timeText", &Self::timeText).Add("modelParent", &Self::modelParent);
}

void GetBoosterPointPMR::OnStart() {
    button->OnClickEvent.Add(this, &GetBoosterPointPMR::ClickGet);
    nameText->SetText(booster->Name);
    TransformExtensionKVT::ResetLocalSize(Spawn(booster->ModelPrefab, modelParent)->Object());
    timeText->SetText(fmt::format("{0}s", booster->TimeUse));
}

void GetBoosterPointPMR::ClickGet() {
    // Checked before the ad, so that the player does not watch one for a booster that is already
    // running.
    if (BoosterManagerPMR::Ins()->IsBoosting(*booster)) return Notify("You are using this booster!");
    const auto use = [this] { BoosterManagerPMR::Ins()->UseBooster(booster, "map"); };
    API::AdManager::Ins()->ShowRewardedVideo("get_booster_map_" + booster->ID, {this, use});
}
