/*
 * Fills the collection screen: a tab is made for each listed quality, and choosing one rebuilds
 * the list from the current world's workers of that quality. A click goes from IndexTabKVT through
 * OnSelectTab to SelectTab, which also runs at the start for the first tab and at a later opening
 * for the selected one. A cell asks the worker's data whether it is owned as it is filled, so what
 * it shows is as fresh as the last fill.
 */
#include "game/ui/CollectionGUIKVT.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/animation/TogglerGroupKVT.h"
#include "foundation/core/ListExtensionKVT.h"
#include "game/actors/PlayerKVT.h"
#include "game/app/AppManagerKVT.h"
#include "game/app/Game.h"
#include "game/ui/SnapshotFactoryKVT.h"
#include "game/workers/WorkerDataKVT.h"
#include "game/world/WorldDataKVT.h"

namespace {
const Register<IndexTabKVT, WorkerItemKVT, ListWorkerItemKVT, CollectionGUIKVT> classes;
}

void IndexTabKVT::Describe(Fields<IndexTabKVT>& fields) {
    using Self = IndexTabKVT;
    fields.Add("toggler", &Self::toggler).Add("iconImage", &Self::iconImage).Add("button", &Self::button);
}

void IndexTabKVT::OnStart() {
    button->OnClick.Add(this, [this] {
        // A click on the tab that is already selected is dropped, so the list is not rebuilt for
        // nothing.
        if (!isSelected) OnSelectTab(this);
    });
}

void IndexTabKVT::SetQuality(WorkerQuality value) {
    quality = value;
    if (const auto icon = AppManagerKVT::Ins()->GetQualityIcon(value)) iconImage->SetSprite(icon);
}

void IndexTabKVT::SetSelect(bool selected) {
    isSelected = selected;
    toggler->SetState(selected);
}

void WorkerItemKVT::Describe(Fields<WorkerItemKVT>& fields) {
    using Self = WorkerItemKVT;
    fields.Include<RecyclableObjectKVT>();
    fields.Add("avatarImage", &Self::avatarImage).Add("avatarRaw", &Self::avatarRaw).Add("bgImage", &Self::bgImage);
    fields.Add("incomeText", &Self::incomeText).Add("bgSprites", &Self::bgSprites);
    fields.Add("lockColor", &Self::lockColor).Add("getButton", &Self::getButton);
}

void WorkerItemKVT::OnStart() {
    getButton->Object().SetActive(false);
    // The worker is looked up at the click, so a cell that has been refilled hands over the one it
    // holds now.
    getButton->OnClick.Add(this, [this] { Player()->Collect(HoldingData()); });
}

void WorkerItemKVT::SetData(const Ref<WorkerDataKVT>& data, int index) {
    ItemViewKVT::SetData(data, index);
    SnapshotFactoryKVT::Ins()->TakeSnap(avatarRaw, data);
    bgImage->SetSprite(ListExtensionKVT::GetElementClamp(bgSprites, static_cast<int>(data->Rarity)));
    const bool isOwned = data->OwnCount() > 0;
    avatarRaw->SetTint(isOwned ? colors::White : lockColor);
    incomeText->SetText(isOwned ? "$" + data->Income.RoundString(0) + "/s" : "?????");
    // Set for an unowned worker too, so a cell with a hidden income still tells the rarity.
    incomeText->SetTint(AppManagerKVT::Ins()->GetRarityColor(data->Rarity));
}

void CollectionGUIKVT::Describe(Fields<CollectionGUIKVT>& fields) {
    using Self = CollectionGUIKVT;
    fields.Include<ShowMrecGUI>();
    fields.Add("items", &Self::items).Add("tabPrefab", &Self::tabPrefab).Add("tabParent", &Self::tabParent);
    fields.Add("qualities", &Self::qualities);
}

void CollectionGUIKVT::OnStart() {
    for (const WorkerQuality quality : qualities) {
        const Ref<IndexTabKVT> tab = Instantiate(tabPrefab, {.parent = tabParent});
        tab->Object().SetLocalScale(Vec3{1});
        tab->SetQuality(quality);
        tab->OnSelectTab = {this, &CollectionGUIKVT::SelectTab};
        tab->SetSelect(false);
        tabs.push_back(tab);
    }
    // Needs at least one entry in `qualities`, since at(0) throws on an empty list.
    SelectTab(tabs.at(0));
}

void CollectionGUIKVT::Open() {
    ShowMrecGUI::Open();
    // Refills the list, as workers may have been gained since the last opening. No tab is selected
    // until OnStart has made them, hence the check.
    if (selector.Selecting()) SelectTab(selector.Selecting());
}

void CollectionGUIKVT::SelectTab(Ref<IndexTabKVT> tab) {
    selector.Select(tab);
    std::vector<Ref<WorkerDataKVT>> workers;
    const auto earnsLess = [](const auto& a, const auto& b) { return a->Income < b->Income; };
    for (const auto& worker : CurrentWorld()->AllWorkers->Datas) {
        if (worker->Quality != tab->Quality()) continue;
        // Inserting after equal incomes keeps the list sorted and leaves ties in the order of
        // `Datas`: incomes 5, 2, 5 become 2, 5, 5, with the later 5 last.
        workers.insert(std::ranges::upper_bound(workers, worker, earnsLess), worker);
    }
    items->Display(std::move(workers));
}
