#pragma once

#include <string_view>

#include "engine/tween/Tween.h"
#include "foundation/core/BigNumberKVT.h"
#include "foundation/gui/TransformFollowerUIKVT.h"
#include "game/Prelude.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace NQExtension {
class TogglerGroupKVT;
}

class PriceTextKVT;

/// A button on the screen that stays over a point of the world.
class FollowTransformButtonKVT : public TransformFollowerUIKVT {
public:
    static void Describe(Fields<FollowTransformButtonKVT>& fields);

    /// Fills the button over half a second, and then presses it.
    void DoFill();
    void StopFill();

    void OnStart() override;
    void OnRecycled() override { StopFill(); }

    Callback<> OnClick;

private:
    void ShowFill(float amount);

    Ref<Button> button;
    Ref<Image> fillImage;  ///< Optional.
    Tween fillTween;
};

class TextButtonKVT : public FollowTransformButtonKVT {
public:
    static void Describe(Fields<TextButtonKVT>& fields);
    void SetContent(std::string_view text);

private:
    Ref<Label> contentText;  ///< Both are optional.
    Ref<Label> contentTextPro;
};

class FTBuyButtonKVT : public FollowTransformButtonKVT {
public:
    static void Describe(Fields<FTBuyButtonKVT>& fields);
    void SetPrice(BigNumberKVT price);

private:
    Ref<PriceTextKVT> priceText;
};

class UpgradeButtonKVT : public FTBuyButtonKVT {
public:
    static void Describe(Fields<UpgradeButtonKVT>& fields);
    /// Counts from 0, and shows it from 1.
    void SetLevel(int level);

private:
    Ref<Label> levelText;
};

/// A price in money, coloured by whether the wallet holds it.
class PriceTextKVT : public Component {
public:
    static void Describe(Fields<PriceTextKVT>& fields);

    void SetPrice(BigNumberKVT value);
    void OnStart() override;

private:
    void Refresh(BigNumberKVT money);

    Ref<Label> priceText;
    Color enoughColor = colors::Green;
    Color notEnoughColor = colors::Red;
    bool showProgress = false;
    Ref<Image> progressImage;      ///< Optional.
    Ref<TogglerGroupKVT> toggler;  ///< Optional; open while there is enough.
    BigNumberKVT price;
};
