#pragma once

#include <string>

#include "controller/CharacterContacts.h"
#include "foundation/core/BigNumberKVT.h"
#include "game/Prelude.h"
#include "game/ui/FollowerButtons.h"
#include "game/ui/WorldButtonPointKVT.h"

namespace engine {
class CapsuleMover;
}

/// Only reports its press.
class WorldButtonKVT : public WorldButtonPointKVT<FollowTransformButtonKVT> {};

/// Pays in money.
class BuyButtonPointKVT : public WorldButtonPointKVT<FTBuyButtonKVT> {
public:
    void SetPrice(BigNumberKVT price);
    void OnClickUIButton() override;

    Callback<> OnBuySuccess;

private:
    void OnSpawnFollower(Ref<FTBuyButtonKVT> follower) override { follower->SetPrice(currentPrice); }

    BigNumberKVT currentPrice;
};

/// Pays in diamonds. It stops being interactable as it starts.
class HardCurrencyBuyPoint : public WorldButtonPointKVT<TextButtonKVT> {
public:
    static void Describe(Fields<HardCurrencyBuyPoint>& fields);

    void SetPrice(int value);
    void OnClickUIButton() override;
    void OnStart() override;

    std::string location;
    Callback<> OnGetSucess;
    bool (*CanPay)() = nullptr;  ///< While this says no, a press takes no diamond.

private:
    void OnSpawnFollower(Ref<TextButtonKVT> follower) override;

    int price = 0;
};

/// Pays in ad tokens.
class WatchAdsButtonKVT : public WorldButtonPointKVT<TextButtonKVT> {
public:
    static void Describe(Fields<WatchAdsButtonKVT>& fields);

    void SetTotal(int value);
    void StartFill();
    void StopFill();
    void OnClickUIButton() override;
    void OnStart() override;

    std::string location;  ///< The placement of its ads.
    Callback<> OnGetSucess;
    bool (*CanPay)() = nullptr;  ///< While this says no, a press takes no token and shows no ad.

private:
    void OnSpawnFollower(Ref<TextButtonKVT> follower) override;

    int total = 0;
};

class TextButtonPointKVT : public WorldButtonPointKVT<TextButtonKVT> {
public:
    static void Describe(Fields<TextButtonPointKVT>& fields);
    void SetContent(std::string text);

private:
    void OnSpawnFollower(Ref<TextButtonKVT> follower) override { follower->SetContent(content); }

    std::string content;
};

class LockButtonPointKVT : public TextButtonPointKVT {};

class WorldSellButtonKVT : public WorldButtonPointKVT<TextButtonKVT> {
public:
    void SetPrice(BigNumberKVT value);

private:
    void OnSpawnFollower(Ref<TextButtonKVT> follower) override;

    BigNumberKVT price;
};

class AddBarrierTimeButtonKVT : public WorldButtonPointKVT<TextButtonKVT> {
public:
    int time = 0;  ///< Minutes.

private:
    void OnSpawnFollower(Ref<TextButtonKVT> follower) override;
};

class UpgradeButtonPointKVT : public WorldButtonPointKVT<UpgradeButtonKVT> {
public:
    void SetLevel(int level, BigNumberKVT price);

private:
    void OnSpawnFollower(Ref<UpgradeButtonKVT> follower) override;

    int currentLevel = 0;
    BigNumberKVT currentPrice;
};

/// Presses an ad button once the player has stood here for half a second.
class StartFillTriggerKVT : public Component, public ICharacterEnterTriggerKVT, public ICharacterExitTriggerKVT {
public:
    static void Describe(Fields<StartFillTriggerKVT>& fields);

    void OnCharacterEnter(CapsuleMover& character) override;
    void OnCharacterExit(CapsuleMover& /*character*/) override { button->StopFill(); }

private:
    Ref<WatchAdsButtonKVT> button;
};
