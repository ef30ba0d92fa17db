#pragma once

#include "foundation/gui/BaseGUI.h"
#include "foundation/gui/ListItemViewKVT.h"
#include "game/Prelude.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

class EventData;
class SpendDiamondButton;

/// The card of one night, which starts it at once for a rewarded ad or for diamonds.
class EventView : public ItemViewKVT<Ref<EventData>> {
public:
    static void Describe(Fields<EventView>& fields);

    void SetData(const Ref<EventData>& data, int index) override;
    void OnStart() override;

private:
    void StartEvent();

    Ref<Label> nameText;
    Ref<Label> descText;
    Ref<Image> frameImage;
    Ref<Image> iconImage;
    Ref<Button> startButton;
    Ref<SpendDiamondButton> spendButton;
};

class ListEventView : public DelayListItemViewKVT<EventView, Ref<EventData>> {};

/// Lists the nights of the world.
class EventGUI : public BasePauseGUI {
public:
    static void Describe(Fields<EventGUI>& fields);
    void Open() override;

private:
    Ref<ListEventView> eventView;
};
