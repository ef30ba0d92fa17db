/*
 * Shows a trader's offers as a list beside the details of one of them. SetTrader hooks the screen
 * to the trader's callbacks, and Refresh rebuilds everything from its offers. A tap runs from the
 * item through the list's callback to Select, which marks the item and passes its offer to
 * SetTrade. The offer kept there in `shownOffer` is the one that Trade checks and completes.
 */
#include "game/ui/TradeGUI.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/animation/TogglerGroupKVT.h"
#include "foundation/core/DateTimeExtensionKVT.h"
#include "game/actors/PlayerKVT.h"
#include "game/app/AppManagerKVT.h"
#include "game/app/Game.h"
#include "game/ui/FollowerButtons.h"
#include "game/ui/RebirthGUI.h"
#include "game/ui/SnapshotFactoryKVT.h"
#include "game/workers/WorkerDataKVT.h"

namespace {
const Register<TradeItem, ListTradeItem, TradeGUI> classes;
}

void TradeItem::Describe(Fields<TradeItem>& fields) {
    using Self = TradeItem;
    fields.Include<RecyclableObjectKVT>();
    fields.Add("inforGroup", &Self::inforGroup).Add("button", &Self::button).Add("selectToggler", &Self::selectToggler);
    fields.Add("bgImage", &Self::bgImage).Add("qualityBg", &Self::qualityBg).Add("noti", &Self::noti);
}

void TradeItem::OnStart() {
    button->OnClick.Add(this, [this] {
        // A tap on the item already selected is ignored.
        if (!isSelected) OnSelected(this);
    });
}

void TradeItem::SetData(const TradeData& data, int index) {
    ItemViewKVT::SetData(data, index);
    inforGroup->SetData(data.RewardWorker);
    // The quality's number is the index, so `qualityBg` needs a sprite for each quality in that
    // order; at() throws for one past the end.
    bgImage->SetSprite(qualityBg.at(static_cast<int>(data.RewardWorker->Quality)));
    noti->SetActive(data.MeetRequirement().isMet);
    // The item may have been used for another offer before, and its mark must not carry over.
    SetSelect(false);
}

void TradeItem::SetSelect(bool selected) {
    isSelected = selected;
    selectToggler->SetState(selected);
}

void ListTradeItem::OnDisplayed() {
    // An empty list selects nothing, since front() needs at least one item.
    if (!usingItems.empty()) OnSelectItem(usingItems.front());
}

void TradeGUI::Describe(Fields<TradeGUI>& fields) {
    using Self = TradeGUI;
    fields.Include<BasePauseGUI>();
    fields.Add("tradeList", &Self::tradeList).Add("timeText", &Self::timeText).Add("requirement", &Self::requirement);
    fields.Add("inforGroup", &Self::inforGroup).Add("tradeButton", &Self::tradeButton);
    fields.Add("priceText", &Self::priceText).Add("enoughToggler", &Self::enoughToggler);
    fields.Add("offerToggler", &Self::offerToggler);
}

void TradeGUI::SetUp() {
    BasePauseGUI::SetUp();
    tradeButton->OnClick.Add(this, &TradeGUI::Trade);
    // The list copies this callback into each item as it spawns, so it has to be set before the
    // first Display.
    tradeList->OnSelectItem = {this, &TradeGUI::Select};
}

void TradeGUI::OnStart() { AppManagerKVT::Ins()->TrackClickEvent("trade_zorblet"); }

void TradeGUI::SetTrader(Ref<Trader> trader) {
    currentTrader = trader;
    trader->OnUpdateTime = {this,
                            [this](float left) { timeText->SetText(DateTimeExtensionKVT::ToMinuteFormat(left)); }};
    trader->OnUpdateList = {this, &TradeGUI::Refresh};
    Refresh();
}

void TradeGUI::Refresh() {
    const std::vector<TradeData>& offers = currentTrader->testData;
    // Forgets the old offer first, so that with no offers left Trade has nothing to act on and
    // returns.
    shownOffer.reset();
    offerToggler->SetState(!offers.empty());
    tradeList->Display(offers);
    // The list selects its first item only after all are shown; until then this keeps the details
    // from showing an old offer.
    if (!offers.empty()) SetTrade(offers.front());
}

void TradeGUI::Select(Ref<TradeItem> item) {
    itemSelector.Select(item);
    // The first offer is on show before the list selects it, and would flicker if it were set again.
    if (!shownOffer || shownOffer->RewardWorker != item->HoldingData().RewardWorker) SetTrade(item->HoldingData());
}

void TradeGUI::SetTrade(const TradeData& offer) {
    // Keeps a copy, so the details and the trade do not depend on the list item staying in use.
    shownOffer = offer;
    inforGroup->SetData(offer.RewardWorker);
    priceText->SetPrice(offer.Price);
    requirement->Show(offer.RequireWorkers);
    enoughToggler->SetState(offer.MeetRequirement().isMet);
}

void TradeGUI::Trade() {
    if (!shownOffer || !Player()->CheckHandsFree()) return;
    // Asks again at the press, because `enoughToggler` only tells how things stood when the offer
    // was set. A refusal shows its message and leaves the screen open.
    if (const Verdict verdict = shownOffer->MeetRequirement(); !verdict) return Notify(verdict.message);
    Notify("Trade successfully!");
    currentTrader->TradeSuccess(*shownOffer);
    Close();
}
