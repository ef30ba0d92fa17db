/*
 * Draws the shop's skins as cards and carries out what is pressed on them. A card gets its skin in
 * SetData, and its two buttons lead to Get and Use. Getting a skin ends in Own on either path,
 * whether it is paid for in ad tokens or with a rewarded ad.
 */
#include "game/ui/SkinGUIPMR.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/app/DataManagerKVT.h"
#include "game/economy/Currencies.h"
#include "game/economy/Equipment.h"
#include "services/ads/AdManager.h"

namespace {
const Register<SkinItemPMR, SelectSkinListPMR, SkinGUIPMR> classes;
}

void SkinItemPMR::Describe(Fields<SkinItemPMR>& fields) {
    using Self = SkinItemPMR;
    fields.Include<RecyclableObjectKVT>();
    fields.Add("avatarImage", &Self::avatarImage).Add("usingGroup", &Self::usingGroup);
    fields.Add("getButton", &Self::getButton).Add("useButton", &Self::useButton).Add("adsText", &Self::adsText);
}

void SkinItemPMR::OnStart() {
    DataManagerKVT::OnChangeUsingSkin.Add(this, [this](Ref<SkinDataKVT> worn) {
        // Redraws on a change within the card's own group, so that a card whose skin was just
        // taken off can offer Use again.
        if (worn->GroupID == HoldingData()->GroupID) RefreshView();
    });
    getButton->OnClick.Add(this, &SkinItemPMR::Get);
    useButton->OnClick.Add(this, &SkinItemPMR::Use);
}

void SkinItemPMR::SetData(const Ref<SkinDataKVT>& data, int index) {
    ItemViewKVT::SetData(data, index);
    adsText->SetTotal(data->AdPrice);
}

void SkinItemPMR::RefreshView() {
    const SkinDataKVT& skin = *HoldingData();
    const bool isOwned = skin.IsOwned();
    const bool isWorn = IEquiptableExtension::IsInUse(skin, DataManagerKVT::Ins()->ShopSkins->Datas);
    // Exactly one of the three shows: Get for a skin not owned, Use for one owned but not worn,
    // the mark for one worn.
    getButton->Object().SetActive(!isOwned);
    useButton->Object().SetActive(isOwned && !isWorn);
    usingGroup->SetActive(isOwned && isWorn);
    avatarImage->SetSprite(skin.Avatar);
}

void SkinItemPMR::Get() {
    AdsTokenManager::Ins()->SpendAds(HoldingData()->AdPrice, "get_skin_shop", {this, &SkinItemPMR::Own});
}

void SkinItemPMR::Own() { HoldingData()->Own(""); }
void SkinItemPMR::Use() { IEquiptableExtension::Use(*HoldingData()); }

void SelectSkinListPMR::GetSelecting() {
    // The reward is bound to the card selected at this call, not to whichever is selected when it
    // arrives.
    if (selectingSkin) API::AdManager::Ins()->ShowRewardedVideo("shop_get_skin", {selectingSkin, &SkinItemPMR::Own});
}

void SelectSkinListPMR::UseSelecting() {
    if (selectingSkin) selectingSkin->Use();
}

void SkinGUIPMR::Describe(Fields<SkinGUIPMR>& fields) { fields.Include<ShowMrecGUI>().Add("list", &SkinGUIPMR::list); }

void SkinGUIPMR::Open() {
    ShowMrecGUI::Open();
    list->Display(DataManagerKVT::Ins()->ShopSkins->Datas);
}
