/*
 * Keeps two saved balances, diamonds and ad tokens, and drives the widgets that spend or show
 * them. Each balance is read from the preferences on demand and changed through its setter, which
 * saves and then announces the new value. Diamonds are refused when short, while a shortage of
 * tokens leads to a rewarded ad. AdsTxt follows the announcements and does not read the bank
 * itself.
 */
#include "game/economy/Currencies.h"

#include <algorithm>

#include "engine/core/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/core/BigNumberKVT.h"
#include "foundation/core/PlayerPrefsExtension.h"
#include "game/app/Game.h"
#include "game/app/PlayerPrefKeysKVT.h"
#include "services/ads/AdManager.h"

namespace {
const Register<HardCurrencyManager, AdsTokenManager, SpendDiamondButton, AdsTxt> classes;
}

int HardCurrencyManager::Quantity() const { return PlayerPrefsExtension::GetCount(key); }

void HardCurrencyManager::SetQuantity(int value) {
    Prefs::SetInt(key, value);
    OnUpdateQuantity.Raise(value);
}

void HardCurrencyManager::Get(int amount) {
    SetQuantity(Quantity() + amount);
    OnGet.Raise(amount);
}

bool HardCurrencyManager::Spend(int amount, const std::string& location) {
    // Recorded before the check, so refused attempts are counted too; spend_diamond marks the ones
    // that paid.
    Track("try_spend_diamond", {{"location", location}});
    Log::Info("Spend: {0} {1}", Quantity(), amount);
    if (Quantity() < amount) {
        Notify("You dont have enough diamond!");
        return false;
    }
    Track("spend_diamond", {{"location", location}});
    SetQuantity(Quantity() - amount);
    return true;
}

int AdsTokenManager::WatchCount() const { return PlayerPrefsExtension::GetCount(PlayerPrefKeysKVT::WATCH_COUNT); }

void AdsTokenManager::SetWatchCount(int value) {
    Prefs::SetInt(PlayerPrefKeysKVT::WATCH_COUNT, value);
    OnUpdateWatchCount.Raise(value);
}

void AdsTokenManager::AddWatchCount(int amount) {
    SetWatchCount(WatchCount() + amount);
    OnGetTicket.Raise(amount);
}

void AdsTokenManager::SpendAds(int amount, std::string_view location, Callback<> success) {
    // A price of 3 with 5 banked leaves 2 and shows no ad. With 2 banked, the ad brings the third
    // token and the price is paid; with 1 banked, the ad leaves 2, which stay in the bank for a
    // later try.
    if (WatchCount() >= std::max(2, amount)) {
        SetWatchCount(WatchCount() - amount);
        return success();
    }
    const auto onReward = [this, amount, success] {
        AddWatchCount(1);
        if (WatchCount() < amount) return;
        SetWatchCount(0);
        success();
    };
    API::AdManager::Ins()->ShowRewardedVideo(location, {this, onReward});
}

void SpendDiamondButton::Describe(Fields<SpendDiamondButton>& fields) {
    using Self = SpendDiamondButton;
    fields.Add("button", &Self::button).Add("priceText", &Self::priceText).Add("price", &Self::price);
    fields.Add("location", &Self::location).Add("OnGet", &Self::OnGet);
}

void SpendDiamondButton::OnStart() {
    Object().SetActive(false);
    button->OnClick.Add(this, &SpendDiamondButton::Click);
}

void SpendDiamondButton::SetPrice(int shownPrice) { priceText->SetText(std::to_string(shownPrice)); }

void SpendDiamondButton::Click() {
    if (HardCurrencyManager::Ins()->Spend(price, location)) OnGet.Raise();
}

void AdsTxt::Describe(Fields<AdsTxt>& fields) { fields.Add("text", &AdsTxt::text).Add("total", &AdsTxt::total); }

void AdsTxt::OnStart() {
    AdsTokenManager::OnUpdateWatchCount.Add(this, [this](int announced) {
        count = announced;
        Refresh();
    });
}

void AdsTxt::SetTotal(int value) {
    total = value;
    Refresh();
}

// The 2 matches the least bank that SpendAds pays from without an ad. With a total of 5, a count
// of 1 shows GET and a count of 2 shows 2/5.
void AdsTxt::Refresh() { text->SetText(count < 2 ? "GET" : fmt::format("{0}/{1}", count, total)); }
