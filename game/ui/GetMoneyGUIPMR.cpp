/*
 * Runs the gift screen: each opening moves one step along the row, values the gifts by the best
 * worker the player owns, and lets either button pay the current one. SetUp wires the buttons and
 * fills the row. Open must come before a payment, as it picks `index` and refreshes `baseReward`,
 * which Pay then multiplies. The items work out the same product for their labels, without the
 * bonus for the ad.
 */
#include "game/ui/GetMoneyGUIPMR.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Prefs.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/core/GameExtensionsKVT.h"
#include "foundation/core/PlayerPrefsExtension.h"
#include "foundation/gui/CanvasUIExtension.h"
#include "game/app/AppManagerKVT.h"
#include "game/app/AppRemoteDatasKVT.h"
#include "game/app/Game.h"
#include "game/workers/WorkerDataKVT.h"
#include "game/world/WorldDataKVT.h"
#include "game/world/WorldLoaderKVT.h"
#include "services/ads/AdManager.h"

namespace {
const Register<GetMoneyItemPMR, GetMoneyItemListPMR, GetMoneyGUIPMR> classes;
}

void MoneyRewardDataPMR::Describe(Fields<MoneyRewardDataPMR>& fields) {
    fields.Add("Avatar", &MoneyRewardDataPMR::Avatar).Add("Multiplier", &MoneyRewardDataPMR::Multiplier);
}

void GetMoneyItemPMR::Describe(Fields<GetMoneyItemPMR>& fields) {
    using Self = GetMoneyItemPMR;
    fields.Include<RecyclableObjectKVT>();
    fields.Add("avatar", &Self::avatar).Add("next", &Self::next).Add("rewardText", &Self::rewardText);
    fields.Add("highlightObjects", &Self::highlightObjects).Add("bgImage", &Self::bgImage);
    fields.Add("normalBGSprite", &Self::normalBGSprite).Add("highlightBGSprite", &Self::highlightBGSprite);
    fields.Add("hightlightTextColor", &Self::hightlightTextColor).Add("higlightAnim", &Self::higlightAnim);
    fields.Add("textSizeNormal", &Self::textSizeNormal).Add("textSizeHighlight", &Self::textSizeHighlight);
}

void GetMoneyItemPMR::SetData(const MoneyRewardDataPMR& data, int index) {
    ItemViewKVT::SetData(data, index);
    CanvasUIExtension::SetSprite(avatar, data.Avatar);
    // The arrow is turned on for each item that is filled, and OnDisplayed then turns it off on
    // the last one, which has no gift after it.
    ActiveNext(true);
}

void GetMoneyItemPMR::SetHighlight(int current) {
    const bool isCurrent = Index() == current;
    // With `current` at 2, items 0 and 1 get the normal background, while 2 and the later ones get
    // the highlight one. Item 2 alone gets the highlight objects, the animation and the highlight
    // text style.
    bgImage->SetSprite(Index() < current ? normalBGSprite : highlightBGSprite);
    for (const Ref<SceneObject>& highlight : highlightObjects) highlight->SetActive(isCurrent);
    isCurrent ? higlightAnim->Play() : higlightAnim->Stop();
    rewardText->SetFontSize(isCurrent ? textSizeHighlight : textSizeNormal);
    rewardText->SetTint(isCurrent ? hightlightTextColor : colors::White);
}

void GetMoneyItemPMR::SetBaseReward(BigNumberKVT reward) {
    rewardText->SetText((reward * HoldingData().Multiplier).RoundString(0));
}

void GetMoneyItemListPMR::ResetCurrent(int index) {
    for (const auto& item : usingItems) item->SetHighlight(index);
}

void GetMoneyItemListPMR::SetBaseReward(BigNumberKVT reward) {
    for (const auto& item : usingItems) item->SetBaseReward(reward);
}

void GetMoneyItemListPMR::OnDisplayed() {
    // Calling back() on an empty list is undefined, hence the check.
    if (!usingItems.empty()) usingItems.back()->ActiveNext(false);
}

void GetMoneyGUIPMR::Describe(Fields<GetMoneyGUIPMR>& fields) {
    using Self = GetMoneyGUIPMR;
    fields.Include<ShowMrecGUI>();
    fields.Add("rewardData", &Self::rewardData).Add("moneyButton", &Self::moneyButton);
    fields.Add("getMoreButton", &Self::getMoreButton).Add("listItem", &Self::listItem);
    fields.Add("getMoreText", &Self::getMoreText).Add("bonusMultiplier", &Self::bonusMultiplier);
    fields.Add("getSound", &Self::getSound);
}

int GetMoneyGUIPMR::OpenCount() const { return PlayerPrefsExtension::GetCount(openKey); }
void GetMoneyGUIPMR::SetOpenCount(int value) { Prefs::SetInt(openKey, value); }

void GetMoneyGUIPMR::SetUp() {
    ShowMrecGUI::SetUp();
    moneyButton->OnClick.Add(
        this, [this] { AppManagerKVT::Ins()->ShowInter("close_get_money", {this, [this] { Pay(1); }}); });
    getMoreButton->OnClick.Add(this, [this] {
        API::AdManager::Ins()->ShowRewardedVideo("get_more_money", {this, [this] { Pay(bonusMultiplier); }});
    });
    listItem->Display(rewardData);
    WorldLoaderKVT::OnLoadWorldComplete.Add(this, &GetMoneyGUIPMR::ResetBaseReward);
    getMoreText->SetText(fmt::format("Get X{0}", bonusMultiplier));
}

void GetMoneyGUIPMR::Open() {
    ShowMrecGUI::Open();
    // The index starts at -1, so the first opening shows gift 0; with 3 gifts the openings go 0,
    // 1, 2, 0. The step is taken whether or not the last gift was collected.
    if (++index >= std::ssize(rewardData)) index = 0;
    // Must come before the labels are set below, so that they show the same base that Pay will
    // use.
    ResetBaseReward();
    SetOpenCount(OpenCount() + 1);
    listItem->ResetCurrent(index);
    listItem->SetBaseReward(baseReward);
    const auto remote = AppRemoteDatasKVT::Ins();
    // The count already includes this opening: with a LevelShowRate of 3, the check is made from
    // the third opening on, as long as UseRate is set.
    if (OpenCount() >= remote->LevelShowRate && remote->UseRate) GameExtensionsKVT::CheckRateApp();
}

void GetMoneyGUIPMR::ResetBaseReward() { baseReward = CurrentWorld()->HighestOwnWorker()->BonusMoney; }

void GetMoneyGUIPMR::Pay(int times) {
    constexpr int coins = 10;
    // A base of 100 with a gift multiplier of 2 pays 200 when `times` is 1, and 600 after a
    // rewarded ad when `bonusMultiplier` is 3.
    CurrentWorld()->Get(baseReward * rewardData.at(index).Multiplier * times, coins);
    AudioManager::TryPlaySFX(getSound);
    Close();
}
