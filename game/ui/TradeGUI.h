#pragma once

#include <optional>
#include <vector>

#include "foundation/gui/BaseGUI.h"
#include "foundation/gui/ListItemViewKVT.h"
#include "game/Prelude.h"
#include "game/economy/Trader.h"

namespace engine {
class Button;
class Image;
class Label;
class Sprite;
}  // namespace engine

namespace NQExtension {
class TogglerGroupKVT;
}

class ListRequireWorker;
class PriceTextKVT;
class WorkerInforGroup;

/// One offer in the trader's list.
class TradeItem : public ItemViewKVT<TradeData>, public ISelectable {
public:
    static void Describe(Fields<TradeItem>& fields);

    /// Leaves it unselected.
    void SetData(const TradeData& data, int index) override;
    void SetSelect(bool selected) override;
    void OnStart() override;

    Callback<Ref<TradeItem>> OnSelected;

private:
    Ref<WorkerInforGroup> inforGroup;
    Ref<Button> button;
    Ref<TogglerGroupKVT> selectToggler;
    Ref<Image> bgImage;
    std::vector<Ref<Sprite>> qualityBg;
    Ref<SceneObject> noti;  ///< Shown if the offer can be paid.
    bool isSelected = false;
};

class ListTradeItem : public DelayListItemViewKVT<TradeItem, TradeData> {
public:
    Callback<Ref<TradeItem>> OnSelectItem;  ///< At a tap, and with the first item once all are shown.

private:
    void OnDisplayed() override;
    void OnItemSpawned(Ref<TradeItem> item) override { item->OnSelected = OnSelectItem; }
};

/// Lists a trader's offers, and shows one of them in full. That is the one its button trades.
class TradeGUI : public BasePauseGUI {
public:
    static void Describe(Fields<TradeGUI>& fields);

    void SetTrader(Ref<Trader> trader);
    void Refresh();
    void SetTrade(const TradeData& offer);
    void OnStart() override;

private:
    void SetUp() override;
    void Select(Ref<TradeItem> item);
    void Trade();

    Ref<ListTradeItem> tradeList;
    Ref<Label> timeText;
    Ref<ListRequireWorker> requirement;
    Ref<WorkerInforGroup> inforGroup;
    Ref<Button> tradeButton;
    Ref<PriceTextKVT> priceText;
    Ref<TogglerGroupKVT> enoughToggler;
    Ref<TogglerGroupKVT> offerToggler;  ///< Closed while the trader has nothing left.
    ItemSelector<TradeItem> itemSelector;
    Ref<Trader> currentTrader;
    std::optional<TradeData> shownOffer;
};
