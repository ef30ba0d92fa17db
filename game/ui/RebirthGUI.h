#pragma once

#include <string>
#include <vector>

#include "foundation/gui/ListItemViewKVT.h"
#include "game/Prelude.h"
#include "services/ads/ShowMrecGUI.h"

namespace engine {
class Button;
class Label;
class RawImage;
}  // namespace engine

namespace NQExtension {
class TogglerGroupKVT;
}

class PriceTextKVT;
class RebirthData;
class WorkerDataKVT;

/// A worker that a rebirth or a trade asks for, marked by whether the player's house has one to give for it.
class RequireWorkerItem : public ItemViewKVT<Ref<WorkerDataKVT>> {
public:
    static void Describe(Fields<RequireWorkerItem>& fields);
    void SetData(const Ref<WorkerDataKVT>& data, int index) override;
    void SetHeld(bool isHeld);

private:
    Ref<RawImage> avatarRaw;
    Color notOwnColor;
    Ref<Label> nameText;
    Ref<TogglerGroupKVT> warningToggler;  ///< Open while the house holds one.
    bool hasWorker = false;
};

/// Marks each entry as the payment would take it, so two entries of one family need two workers of it.
class ListRequireWorker : public DelayListItemViewKVT<RequireWorkerItem, Ref<WorkerDataKVT>> {
public:
    void Show(std::vector<Ref<WorkerDataKVT>> required);

protected:
    void OnItemDisplayed(Ref<RequireWorkerItem> item, int index) override;

private:
    std::vector<Ref<WorkerDataKVT>> shown;
};

/// Shows the next rebirth, and performs it for workers and money or for a rewarded ad.
class RebirthGUI : public API::ShowMrecGUI {
public:
    static void Describe(Fields<RebirthGUI>& fields);

    void Open() override;
    std::string_view Location() const override { return "rebirth"; }
    void OnStart() override;

private:
    void Refresh();
    void SetData(Ref<RebirthData> data);
    void ClickRebirth();
    void WatchRebirth();
    void Rebirth();

    Ref<ListRequireWorker> requireWorkers;
    Ref<Label> cashMultText;
    Ref<Label> slotText;
    Ref<PriceTextKVT> moneyRequireText;
    Ref<Button> rebirthButton;
    Ref<Button> watchRebirthButton;
    Ref<TogglerGroupKVT> enoughToggler;
    Ref<SceneObject> maxGroup;  ///< Shown in place of `rebirthGroup` when no step is left.
    Ref<SceneObject> rebirthGroup;
    Ref<RebirthData> currentData;
    std::string requirementWarning;
};
