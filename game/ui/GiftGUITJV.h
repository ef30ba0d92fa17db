#pragma once

#include <string>
#include <string_view>

#include "engine/tween/Tween.h"
#include "game/Prelude.h"
#include "services/ads/ShowMrecGUI.h"

namespace engine {
class Button;
class Image;
class Label;
class Sprite;
}  // namespace engine

class SpendDiamondButton;

/// An offer, for a rewarded ad or for diamonds, that is refused when its countdown runs out.
class SaveGameGUITJV : public API::ShowMrecGUI {
public:
    static void Describe(Fields<SaveGameGUITJV>& fields);

    void Open() override;
    void Close() override;
    /// Stops the countdown and fills its bar.
    void KillProgress();

protected:
    void SetUp() override;
    /// The offer has been paid for. It must close the popup.
    virtual void Accept() = 0;
    virtual std::string AdsPlacement() const = 0;
    virtual void Deny() { Close(); }

private:
    Ref<Button> acceptButton;
    Ref<SpendDiamondButton> buyButton;
    Ref<Button> noThanksButton;
    Ref<Image> progressImage;
    float timeWait = 5;  ///< Real seconds.
    int diamondPrice = 0;
    Ref<Label> priceText;
    int adsPrice = 0;
    Tween progressTween;
};

/// Offers whatever its opener describes.
class GiftGUITJV : public SaveGameGUITJV {
public:
    static void Describe(Fields<GiftGUITJV>& fields);

    /// `success` runs once, if the offer is taken.
    void SetInfor(std::string_view giftId, std::string_view name, std::string_view desc, int adsPrice,
                  Ref<Sprite> avatar, Callback<> success);
    std::string_view Location() const override { return "gift"; }

private:
    void Accept() override;
    std::string AdsPlacement() const override { return "popup_get_" + id; }

    Ref<Label> nameText;
    Ref<Label> descText;
    Ref<Image> avatarImage;
    std::string id;
    Callback<> OnGet;
};
