/*
 * Offers the world's events as cards and starts the chosen one. Both ways to pay, the rewarded ad
 * and the diamond button, end in EventView::StartEvent, which hands the card's event to
 * DayTimeManager and closes the screen. EventGUI fills the list on opening unless it is already
 * complete.
 */
#include "game/ui/EventGUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/app/Game.h"
#include "game/economy/Currencies.h"
#include "game/economy/DayTimeManager.h"
#include "game/economy/EventData.h"
#include "game/world/WorldDataKVT.h"
#include "services/ads/AdManager.h"

namespace {
const Register<EventView, ListEventView, EventGUI> classes;
}

void EventView::Describe(Fields<EventView>& fields) {
    using Self = EventView;
    fields.Include<RecyclableObjectKVT>();
    fields.Add("nameText", &Self::nameText).Add("descText", &Self::descText).Add("frameImage", &Self::frameImage);
    fields.Add("iconImage", &Self::iconImage).Add("startButton", &Self::startButton);
    fields.Add("spendButton", &Self::spendButton);
}

void EventView::OnStart() {
    startButton->OnClick.Add(this, [this] {
        // The event's ID is read at the click, because a card can be given other data after
        // OnStart has run.
        API::AdManager::Ins()->ShowRewardedVideo("start_event_" + HoldingData()->ID, {this, &EventView::StartEvent});
    });
    spendButton->OnGet.Add(this, &EventView::StartEvent);
}

void EventView::SetData(const Ref<EventData>& data, int index) {
    ItemViewKVT::SetData(data, index);
    nameText->SetText(data->Name);
    descText->SetText(data->Description);
    frameImage->SetSprite(data->Frame);
    iconImage->SetSprite(data->Avatar);
}

void EventView::StartEvent() {
    DayTimeManager::Ins()->StartEvent(HoldingData());
    GUIControllerKVT::Ins()->Close<EventGUI>();
}

void EventGUI::Describe(Fields<EventGUI>& fields) {
    fields.Include<BasePauseGUI>().Add("eventView", &EventGUI::eventView);
}

void EventGUI::Open() {
    BasePauseGUI::Open();
    // Closing the screen cuts the revealing short.
    const auto& events = CurrentWorld()->Events->Datas;
    // With 6 events and a list cut off after 3 cards, the counts differ and the list is displayed
    // anew; with all 6 present it is left as it is.
    if (eventView->UsingItems().size() != events.size()) eventView->Display(events);
}
