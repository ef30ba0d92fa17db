#pragma once

#include <vector>

#include "engine/content/ContentEvent.h"
#include "foundation/core/BigNumberKVT.h"
#include "foundation/gui/ListItemViewKVT.h"
#include "game/Prelude.h"
#include "services/ads/ShowMrecGUI.h"

namespace engine {
class Button;
class Image;
class Label;
class RectTransform;
class Sprite;
}  // namespace engine

class PickaxeData;
class PriceTextKVT;
class WorldButtonKVT;

/// A button that pays a price in money.
class UIBuyButton : public Component {
public:
    static void Describe(Fields<UIBuyButton>& fields);

    void SetPrice(BigNumberKVT value);
    void OnStart() override;

    ContentEvent<> OnBuySuccess;

private:
    Ref<PriceTextKVT> priceText;
    Ref<Button> button;
    BigNumberKVT price;
};

/// The row of one pickaxe, on which it is bought and equipped.
class PickaxeView : public ItemViewKVT<Ref<PickaxeData>> {
public:
    static void Describe(Fields<PickaxeView>& fields);

    void SetData(const Ref<PickaxeData>& data, int index) override;
    void RefreshView() override;
    void OnStart() override;

private:
    void RefreshHint(BigNumberKVT money);
    void Equip();
    void Own();
    void Watch();

    Ref<Image> avatarImage;
    Ref<Label> nameText;
    Ref<Label> rarityText;
    Ref<Label> damageText;
    Ref<Label> luckText;
    Ref<Image> bgImage;
    std::vector<Ref<Sprite>> bgSprites;  ///< By rarity.
    Ref<Button> equipButton;
    Ref<Button> watchButton;
    Ref<SceneObject> lockGroup;  ///< Must cover the buy and watch buttons.
    Ref<SceneObject> usingGroup;
    Ref<SceneObject> buyTut;  ///< Shown while it is unlocked and the money is there.
    Ref<UIBuyButton> buyButton;
};

class ListPickaxeView : public ListItemViewKVT<PickaxeView, Ref<PickaxeData>> {};

/// Lists every pickaxe, scrolled so that the best one on sale is the second row.
class PickaxeGUI : public API::ShowMrecGUI {
public:
    static void Describe(Fields<PickaxeGUI>& fields);

    void Open() override;
    std::string_view Location() const override { return "pickaxe"; }
    void OnStart() override;

private:
    void ResetScroll();

    Ref<ListPickaxeView> pickaxeView;
    float itemHeight = 0;  ///< From one row to the next.
    Ref<RectTransform> contentRect;
};

/// Has a world button open the pickaxe screen.
class OpenPickaxeTrigger : public Component {
public:
    static void Describe(Fields<OpenPickaxeTrigger>& fields);

    void Click();
    void OnStart() override;

private:
    Ref<WorldButtonKVT> button;
};
