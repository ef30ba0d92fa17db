#pragma once

#include <string_view>
#include <vector>

#include "foundation/animation/LoopingAnimKVT.h"
#include "foundation/core/BigNumberKVT.h"
#include "foundation/gui/ListItemViewKVT.h"
#include "game/Prelude.h"
#include "services/ads/ShowMrecGUI.h"

namespace engine {
class AudioClip;
class Button;
class Image;
class Label;
class Sprite;
}  // namespace engine

struct MoneyRewardDataPMR {
    static void Describe(Fields<MoneyRewardDataPMR>& fields);

    Ref<Sprite> Avatar;
    float Multiplier = 1;
};

/// One gift of the row.
class GetMoneyItemPMR : public ItemViewKVT<MoneyRewardDataPMR> {
public:
    static void Describe(Fields<GetMoneyItemPMR>& fields);

    void SetData(const MoneyRewardDataPMR& data, int index) override;
    /// `current` is the position of the gift that can be taken now.
    void SetHighlight(int current);
    void SetBaseReward(BigNumberKVT reward);
    void ActiveNext(bool shown) { next->SetActive(shown); }

private:
    Ref<Image> avatar;
    Ref<SceneObject> next;  ///< The arrow to the next gift.
    Ref<Label> rewardText;
    std::vector<Ref<SceneObject>> highlightObjects;
    Ref<Image> bgImage;
    Ref<Sprite> normalBGSprite;  ///< For a gift that has passed.
    Ref<Sprite> highlightBGSprite;
    Color hightlightTextColor;
    Ref<LoopingAnimKVT> higlightAnim;
    float textSizeNormal = 0;
    float textSizeHighlight = 0;
};

class GetMoneyItemListPMR : public ListItemViewKVT<GetMoneyItemPMR, MoneyRewardDataPMR> {
public:
    void ResetCurrent(int index);
    void SetBaseReward(BigNumberKVT reward);

private:
    void OnDisplayed() override;
};

/// A gift of money that grows with the player's best worker, and moves one step along a row at each opening.
/// It is paid after an interstitial, or several times over after a rewarded ad.
class GetMoneyGUIPMR : public API::ShowMrecGUI {
public:
    static void Describe(Fields<GetMoneyGUIPMR>& fields);

    void Open() override;
    std::string_view Location() const override { return "get_money"; }
    /// Over all runs.
    int OpenCount() const;
    void SetOpenCount(int value);

private:
    static constexpr std::string_view openKey = "open_get_money_count";

    void SetUp() override;
    void ResetBaseReward();
    void Pay(int times);

    std::vector<MoneyRewardDataPMR> rewardData;
    Ref<Button> moneyButton;
    Ref<Button> getMoreButton;
    Ref<GetMoneyItemListPMR> listItem;
    Ref<Label> getMoreText;
    int bonusMultiplier = 1;
    Ref<AudioClip> getSound;
    BigNumberKVT baseReward;
    int index = -1;  ///< Of the current gift.
};
