/*
 * Gives the buttons that stand in the world their text, price and payment. A setter stores its
 * value and refills the button if one is on show; otherwise OnSpawnFollower reads the stored value
 * when the player next brings the button up. A press first raises the general click event, and the
 * paying kinds then try to take their price and report success through a callback of their own.
 * StartFillTriggerKVT works an ad button by the player's position instead.
 */
#include "game/ui/WorldButtons.h"

#include "engine/physics/CapsuleMover.h"
#include "game/actors/PlayerKVT.h"
#include "game/app/Game.h"
#include "game/economy/Currencies.h"
#include "game/world/WorldDataKVT.h"

namespace {
const Register<WorldButtonKVT, BuyButtonPointKVT, HardCurrencyBuyPoint, WatchAdsButtonKVT, TextButtonPointKVT,
               LockButtonPointKVT, WorldSellButtonKVT, AddBarrierTimeButtonKVT, UpgradeButtonPointKVT,
               StartFillTriggerKVT>
    classes;
}

void BuyButtonPointKVT::SetPrice(BigNumberKVT price) {
    currentPrice = price;
    RefreshFollower();
}

void BuyButtonPointKVT::OnClickUIButton() {
    WorldButtonPointKVT::OnClickUIButton();
    // The click event has been raised by now even if the money falls short; only OnBuySuccess
    // means that the price was paid.
    if (CurrentWorld()->Spend(currentPrice)) OnBuySuccess();
}

void HardCurrencyBuyPoint::Describe(Fields<HardCurrencyBuyPoint>& fields) {
    fields.Include<WorldButtonPointKVT>();
    fields.Add("price", &HardCurrencyBuyPoint::price).Add("location", &HardCurrencyBuyPoint::location);
}

void HardCurrencyBuyPoint::OnStart() {
    HardCurrencyManager::OnUpdateQuantity.Add(this, [this] { RefreshFollower(); });
    // The button stays hidden, even with the player inside, until SetInteractable(true) is called.
    SetInteractable(false);
}

void HardCurrencyBuyPoint::SetPrice(int value) {
    price = value;
    RefreshFollower();
}

void HardCurrencyBuyPoint::OnSpawnFollower(Ref<TextButtonKVT> follower) {
    follower->SetContent(fmt::format("{0}", price));
}

void HardCurrencyBuyPoint::OnClickUIButton() {
    WorldButtonPointKVT::OnClickUIButton();
    // CanPay is asked before Spend, so a refusal costs nothing. Without a CanPay, the price alone
    // decides.
    if ((!CanPay || CanPay()) && HardCurrencyManager::Ins()->Spend(price, location)) OnGetSucess();
}

void WatchAdsButtonKVT::Describe(Fields<WatchAdsButtonKVT>& fields) {
    fields.Include<WorldButtonPointKVT>();
    fields.Add("total", &WatchAdsButtonKVT::total).Add("location", &WatchAdsButtonKVT::location);
}

void WatchAdsButtonKVT::OnStart() {
    // The text holds the watch count, so it has to be filled anew whenever that changes.
    AdsTokenManager::OnUpdateWatchCount.Add(this, [this] { RefreshFollower(); });
}

void WatchAdsButtonKVT::SetTotal(int value) {
    total = value;
    RefreshFollower();
}

void WatchAdsButtonKVT::OnSpawnFollower(Ref<TextButtonKVT> follower) {
    // With 1 watched and a total of 3 this reads "1/3".
    follower->SetContent(fmt::format("{0}/{1}", AdsTokenManager::Ins()->WatchCount(), total));
}

void WatchAdsButtonKVT::OnClickUIButton() {
    WorldButtonPointKVT::OnClickUIButton();
    // The success callback is handed to SpendAds and not called here, as an ad may have to be
    // watched first.
    if (!CanPay || CanPay()) AdsTokenManager::Ins()->SpendAds(total, location, OnGetSucess);
}

void WatchAdsButtonKVT::StartFill() {
    // The button exists only while it is on show, so there may be nothing to fill.
    if (spawnedFollower) spawnedFollower->DoFill();
}

void WatchAdsButtonKVT::StopFill() {
    if (spawnedFollower) spawnedFollower->StopFill();
}

void TextButtonPointKVT::Describe(Fields<TextButtonPointKVT>& fields) {
    fields.Include<WorldButtonPointKVT>();
    fields.Add("content", &TextButtonPointKVT::content);
}

void TextButtonPointKVT::SetContent(std::string text) {
    content = std::move(text);
    RefreshFollower();
}

void WorldSellButtonKVT::SetPrice(BigNumberKVT value) {
    price = value;
    if (spawnedFollower) spawnedFollower->SetContent("$" + price.RoundString(1));
}

void WorldSellButtonKVT::OnSpawnFollower(Ref<TextButtonKVT> follower) {
    follower->SetContent(fmt::format("${0}", price));
}

void AddBarrierTimeButtonKVT::OnSpawnFollower(Ref<TextButtonKVT> follower) {
    // Reads `time` as the button spawns: 5 gives "+5 minutes". A change made while the button is
    // on show appears only when it next spawns.
    follower->SetContent(fmt::format("+{0} minutes", time));
}

void UpgradeButtonPointKVT::SetLevel(int level, BigNumberKVT price) {
    currentLevel = level;
    currentPrice = price;
    // Both values are stored before the refill, which reads the two together.
    RefreshFollower();
}

void UpgradeButtonPointKVT::OnSpawnFollower(Ref<UpgradeButtonKVT> follower) {
    follower->SetPrice(currentPrice);
    follower->SetLevel(currentLevel);
}

void StartFillTriggerKVT::Describe(Fields<StartFillTriggerKVT>& fields) {
    fields.Add("button", &StartFillTriggerKVT::button);
}

void StartFillTriggerKVT::OnCharacterEnter(CapsuleMover& character) {
    const auto player = character.GetComponent<PlayerKVT>();
    // Only a knocked-out player is turned away; a character without a PlayerKVT starts the fill
    // too. This is checked on entry alone, so a player who recovers inside has to leave and enter
    // again.
    if (!player || !player->IsKnockedOut) button->StartFill();
}
