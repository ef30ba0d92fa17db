/*
 * Lists the pickaxes as rows on which they are bought with money, obtained through an ad or
 * equipped. Rows do not talk to one another: they change the shared data and redraw themselves
 * when its static events concern them. Buying and watching both end in PickaxeView::Own, which
 * also equips the pickaxe. The screen fills its list at each opening, and scrolls it then and
 * whenever something becomes owned.
 */
#include "game/ui/PickaxeGUI.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/core/ListExtensionKVT.h"
#include "game/app/AppManagerKVT.h"
#include "game/app/DataManagerKVT.h"
#include "game/app/Game.h"
#include "game/economy/Equipment.h"
#include "game/ui/WorldButtons.h"
#include "game/world/WorldDataKVT.h"
#include "services/ads/AdManager.h"

namespace {
const Register<UIBuyButton, PickaxeView, ListPickaxeView, PickaxeGUI, OpenPickaxeTrigger> classes;
}

void UIBuyButton::Describe(Fields<UIBuyButton>& fields) {
    using Self = UIBuyButton;
    fields.Add("priceText", &Self::priceText).Add("button", &Self::button).Add("OnBuySuccess", &Self::OnBuySuccess);
}

void UIBuyButton::SetPrice(BigNumberKVT value) {
    price = value;
    priceText->SetPrice(value);
}

void UIBuyButton::OnStart() {
    button->OnClick.Add(this, [this] {
        // The event is raised only after the money has been taken, so its listeners need not check
        // or charge again. The price is read at the click, so the latest SetPrice counts.
        if (CurrentWorld()->Spend(price)) OnBuySuccess.Raise();
    });
}

void PickaxeView::Describe(Fields<PickaxeView>& fields) {
    using Self = PickaxeView;
    fields.Include<RecyclableObjectKVT>();
    fields.Add("avatarImage", &Self::avatarImage).Add("nameText", &Self::nameText).Add("rarityText", &Self::rarityText);
    fields.Add("damageText", &Self::damageText).Add("luckText", &Self::luckText).Add("bgImage", &Self::bgImage);
    fields.Add("bgSprites", &Self::bgSprites).Add("equipButton", &Self::equipButton);
    fields.Add("watchButton", &Self::watchButton).Add("lockGroup", &Self::lockGroup);
    fields.Add("usingGroup", &Self::usingGroup).Add("buyTut", &Self::buyTut).Add("buyButton", &Self::buyButton);
}

void PickaxeView::OnStart() {
    equipButton->OnClick.Add(this, &PickaxeView::Equip);
    buyButton->OnBuySuccess.Add(this, &PickaxeView::Own);
    watchButton->OnClick.Add(this, &PickaxeView::Watch);

    // The events are static and reach the rows of all pickaxes, so each row filters by ID. It asks
    // for its data when the event arrives, which keeps the filter right after a row has been given
    // another pickaxe.
    const auto refreshIfMine = [this](const std::string& id) {
        if (HoldingData()->HasSameID(id)) RefreshView();
    };
    LockedFeatureDataKVT::OnOwned.Add(this, refreshIfMine);
    LockedFeatureDataKVT::OnUnlocked.Add(this, refreshIfMine);
    // Compares the group and not the ID, because equipping one pickaxe also changes the row of the
    // one that was in use before.
    IEquiptableExtension::OnChangeEquiping.Add(this, [this](const std::string& groupId, Ref<IEquipableData>) {
        if (groupId == HoldingData()->GroupID) RefreshView();
    });
    WorldDataKVT::OnChangeMoney.Add(this, &PickaxeView::RefreshHint);
}

void PickaxeView::SetData(const Ref<PickaxeData>& data, int index) {
    ItemViewKVT::SetData(data, index);
    // The rarity's number is the index, so bgSprites must follow the order of the enum.
    bgImage->SetSprite(ListExtensionKVT::GetElementClamp(bgSprites, static_cast<int>(data->Rarity)));
    avatarImage->SetSprite(data->Avatar);
    rarityText->SetText(AppManagerKVT::Ins()->AddTag(std::string(EnumName(data->Rarity)), data->Rarity));
    nameText->SetText(AppManagerKVT::Ins()->AddTag(data->Name, data->Rarity));
    damageText->SetText(fmt::format("{0} Power", data->Damage));
    luckText->SetText(fmt::format("{0} Luck", data->Luck));
    buyButton->SetPrice(data->Price);
}

void PickaxeView::RefreshView() {
    const PickaxeData& pickaxe = *HoldingData();
    const bool isOwned = pickaxe.IsOwned();
    // An owned pickaxe shows either the equip button or usingGroup, and one not yet owned shows
    // the buy and watch buttons. Those two go by ownership alone, so on a locked pickaxe it is
    // lockGroup that has to cover them.
    const bool isUsing = IEquiptableExtension::IsInUse(pickaxe, DataManagerKVT::Ins()->Pickaxes->Datas);
    equipButton->Object().SetActive(isOwned && !isUsing);
    usingGroup->SetActive(isUsing);
    buyButton->Object().SetActive(!isOwned);
    watchButton->Object().SetActive(!isOwned);
    lockGroup->SetActive(!pickaxe.IsUnlocked());
    // OnChangeMoney tells only of changes, so a row that has just been filled must fetch the
    // current amount itself.
    RefreshHint(CurrentWorld()->Money());
}

void PickaxeView::RefreshHint(BigNumberKVT money) {
    // The exact price is enough: at a price of 500 the hint appears with 500 in hand.
    buyTut->SetActive(money >= HoldingData()->Price && HoldingData()->IsUnlocked());
}

void PickaxeView::Equip() { IEquiptableExtension::Use(*HoldingData()); }

// Charges nothing itself: UIBuyButton has already taken the money, or the ad stands in for it.
// Ownership comes first, so that the pickaxe is owned by the time it is equipped.
void PickaxeView::Own() {
    HoldingData()->Own("click_buy");
    Equip();
}

void PickaxeView::Watch() { API::AdManager::Ins()->ShowRewardedVideo("get_pickaxe", {this, &PickaxeView::Own}); }

void PickaxeGUI::Describe(Fields<PickaxeGUI>& fields) {
    using Self = PickaxeGUI;
    fields.Include<ShowMrecGUI>();
    fields.Add("pickaxeView", &Self::pickaxeView).Add("itemHeight", &Self::itemHeight);
    fields.Add("contentRect", &Self::contentRect);
}

void PickaxeGUI::OnStart() { LockedFeatureDataKVT::OnOwned.Add(this, &PickaxeGUI::ResetScroll); }

void PickaxeGUI::Open() {
    ShowMrecGUI::Open();
    pickaxeView->Display(DataManagerKVT::Ins()->Pickaxes->Datas);
    // Scrolls after the list has been filled, so the position is set for the rows now on display.
    ResetScroll();
}

void PickaxeGUI::ResetScroll() {
    const auto pickaxes = DataManagerKVT::Ins()->Pickaxes;
    const auto best = pickaxes->GetLastUnlock();
    // Leaves one row above the chosen pickaxe. Index 4 gives 3 rows, which at an itemHeight of 100
    // scrolls by 300. Index 0 would give -1 and is held at 0, and with no unlocked pickaxe the
    // list stays at the top.
    const int rowsAbove = best ? std::max(pickaxes->GetIndex(*best) - 1, 0) : 0;
    contentRect->SetAnchoredPosition({contentRect->AnchoredPosition().x, itemHeight * static_cast<float>(rowsAbove)});
}

void OpenPickaxeTrigger::Describe(Fields<OpenPickaxeTrigger>& fields) {
    fields.Add("button", &OpenPickaxeTrigger::button);
}

void OpenPickaxeTrigger::OnStart() { button->OnClickEvent.Add(this, &OpenPickaxeTrigger::Click); }
void OpenPickaxeTrigger::Click() { OpenScreen<PickaxeGUI>(); }
