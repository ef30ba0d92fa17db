/*
 * Shows the next rebirth and carries it out. Each opening looks up the first rebirth left, keeps
 * it in currentData and fills the page from it, or shows maxGroup when there is none. Paying and
 * watching an ad both end in RebirthGUI::Rebirth, which claims that same entry, unlocks its slots
 * and closes the screen. The worker list marks its rows by matching the whole requirement against
 * the house.
 */
#include "game/ui/RebirthGUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/animation/TogglerGroupKVT.h"
#include "game/app/DataManagerKVT.h"
#include "game/app/Game.h"
#include "game/houses/RebirthData.h"
#include "game/houses/WorkerHouseKVT.h"
#include "game/ui/FollowerButtons.h"
#include "game/ui/SnapshotFactoryKVT.h"
#include "game/workers/WorkerDataKVT.h"
#include "services/ads/AdManager.h"

namespace {
const Register<RequireWorkerItem, ListRequireWorker, RebirthGUI> classes;
}

void RequireWorkerItem::Describe(Fields<RequireWorkerItem>& fields) {
    using Self = RequireWorkerItem;
    fields.Include<RecyclableObjectKVT>();
    fields.Add("avatarRaw", &Self::avatarRaw).Add("notOwnColor", &Self::notOwnColor);
    fields.Add("nameText", &Self::nameText).Add("warningToggler", &Self::warningToggler);
}

void RequireWorkerItem::SetData(const Ref<WorkerDataKVT>& data, int index) {
    ItemViewKVT::SetData(data, index);
    SnapshotFactoryKVT::Ins()->TakeSnap(avatarRaw, data);
    nameText->SetText(data->Name);
}

void RequireWorkerItem::SetHeld(bool isHeld) {
    hasWorker = isHeld;
    warningToggler->SetState(hasWorker);
}

void ListRequireWorker::Show(std::vector<Ref<WorkerDataKVT>> required) {
    // Set before Display, because OnItemDisplayed reads it for each row. It has to be a copy, as
    // the next line moves the list away.
    shown = required;
    Display(std::move(required));
}

void ListRequireWorker::OnItemDisplayed(Ref<RequireWorkerItem> item, int index) {
    // Matches the whole list and then picks this row's result. Asked row by row, a single worker
    // could satisfy two entries; this way, two entries of one family with one worker in the house
    // leave one of them unmarked. The index must therefore belong to the list in `shown`.
    item->SetHeld(static_cast<bool>(WorkerHouseKVT::ClaimWorkers(shown).at(index)));
}

void RebirthGUI::Describe(Fields<RebirthGUI>& fields) {
    using Self = RebirthGUI;
    fields.Include<ShowMrecGUI>();
    fields.Add("requireWorkers", &Self::requireWorkers).Add("cashMultText", &Self::cashMultText);
    fields.Add("slotText", &Self::slotText).Add("moneyRequireText", &Self::moneyRequireText);
    fields.Add("rebirthButton", &Self::rebirthButton).Add("watchRebirthButton", &Self::watchRebirthButton);
    fields.Add("enoughToggler", &Self::enoughToggler).Add("maxGroup", &Self::maxGroup);
    fields.Add("rebirthGroup", &Self::rebirthGroup).Add("requirementWarning", &Self::requirementWarning);
}

void RebirthGUI::OnStart() {
    rebirthButton->OnClick.Add(this, &RebirthGUI::ClickRebirth);
    watchRebirthButton->OnClick.Add(this, &RebirthGUI::WatchRebirth);
}

void RebirthGUI::Open() {
    ShowMrecGUI::Open();
    Refresh();
}

void RebirthGUI::Refresh() {
    const auto next = DataManagerKVT::Ins()->Rebirth->GetFirstRebirth();
    maxGroup->SetActive(!next);
    rebirthGroup->SetActive(static_cast<bool>(next));
    // SetData reads through its argument, so it is skipped when no rebirth is left.
    if (next) SetData(next);
}

void RebirthGUI::SetData(Ref<RebirthData> data) {
    currentData = data;
    enoughToggler->SetState(data->MeetRequirement().isMet);
    requireWorkers->Show(data->RequireWorkers);
    // The g format drops trailing zeros and tiny float errors: a multiplier of 1.5 reads "x150%".
    cashMultText->SetText(fmt::format("x{0:g}%", data->MoneyMult * 100));
    slotText->SetText(fmt::format("+{0}", data->SlotUnlock));
    moneyRequireText->SetPrice(data->RequireMoney);
}

void RebirthGUI::ClickRebirth() {
    // Checked again at the click, since money and workers may have changed after the page was
    // filled. Returning here comes before Pay, so a refused rebirth costs nothing.
    if (!currentData->MeetRequirement()) return Notify(requirementWarning);
    Requirement::Pay(currentData->RequireWorkers, currentData->RequireMoney);
    Rebirth();
}

void RebirthGUI::WatchRebirth() {
    // Goes to Rebirth without the check or the payment, so the ad replaces both the workers and
    // the money. An ID of "3" gives the placement "rebirth_3".
    API::AdManager::Ins()->ShowRewardedVideo("rebirth_" + currentData->ID, {this, &RebirthGUI::Rebirth});
}

// Takes no payment, so callers must have settled it. The screen is not refilled here; it closes,
// and the next opening looks up the first rebirth again.
void RebirthGUI::Rebirth() {
    Track("rebirth", {{"id", currentData->ID}});
    currentData->Claim();
    PlayerHouse()->UnlockSlot(currentData->SlotUnlock);
    Close();
}
