#pragma once

#include <map>
#include <string>
#include <string_view>

#include "foundation/core/BaseDataKVT.h"
#include "foundation/core/CooldownTimerKVT.h"
#include "foundation/core/RecyclableObjectKVT.h"
#include "foundation/core/Singleton.h"
#include "game/Prelude.h"

namespace engine {
class Label;
}

class PlayerKVT;
class WorldButtonKVT;

/// A timed effect on the player.
class BoosterPMR : public BaseDataKVT {
public:
    static void Describe(Fields<BoosterPMR>& fields);

    virtual void Boost(PlayerKVT& player) = 0;
    virtual void RemoveBoost(PlayerKVT& player) = 0;

    /// How many the player has in stock.
    int Quantity() const;
    void SetQuantity(int value);
    /// Takes one from the stock, if there is one.
    bool Consume();
    void Get(int amount);

    static inline Event<std::string, int> OnUpdateQuantity;  ///< With the ID and the new stock.
    static inline Event<std::string, int> OnCollect;         ///< With the ID and the amount added.

    int TimeUse = 0;  ///< Game seconds.
    int AdsPrice = 0;
    Ref<RecyclableObjectKVT> ModelPrefab;  ///< What a booster point shows.

private:
    std::string QuantityKey() const { return "booster_quantity_" + ID; }
};

class SpeedBoosterPMR : public BoosterPMR {
public:
    void Boost(PlayerKVT& player) override;
    void RemoveBoost(PlayerKVT& player) override;
};

class ShieldBoosterPMR : public BoosterPMR {
public:
    void Boost(PlayerKVT& player) override;
    void RemoveBoost(PlayerKVT& player) override;
};

class IncomeBoosterPMR : public BoosterPMR {
public:
    static void Describe(Fields<IncomeBoosterPMR>& fields);

    void Boost(PlayerKVT& player) override;
    void RemoveBoost(PlayerKVT& player) override;

    float Multiplier = 2;
};

/// Runs the boosters, and offers the shield to a player whom a keeper is about to hit.
class BoosterManagerPMR : public Singleton<BoosterManagerPMR> {
public:
    static void Describe(Fields<BoosterManagerPMR>& fields);

    /// A second run of a running booster does not lengthen it: the effect ends with the first.
    void UseBooster(Ref<BoosterPMR> booster, std::string_view placement);
    bool IsBoosting(const BoosterPMR& booster) const { return usingBooster.contains(booster.ID); }
    /// Ends every running booster at once.
    void ClearBooster();

    /// Makes the offer if it is due. Each one that is not taken lengthens the wait for the next.
    void ShowShield();
    /// `success` runs before the booster starts, and `finish` when the popup closes for any reason.
    void ShowGetBooster(Ref<BoosterPMR> booster, Callback<> success, Callback<> finish = {});
    void ShowAds(std::string_view id, std::string_view name, std::string_view description, int adsPrice,
                 Ref<Sprite> avatar, Callback<> success, Callback<> finish);

    static inline Event<Ref<BoosterPMR>, bool> OnUpdateBoosterState;  ///< True as it starts, false as it ends.
    static inline Event<Ref<BoosterPMR>, float> OnUseBooster;         ///< With its seconds.

private:
    Routine IEBoost(Ref<BoosterPMR> booster);
    void End(Ref<BoosterPMR> booster);
    void SetRejectShieldCount(int count);

    Ref<BoosterPMR> shieldBooster;
    float baseShieldDelay = 0;  ///< Game seconds, as is the next.
    float increaseShieldDelay = 0;
    FixedCooldownTimerKVT showShieldTimer;
    int rejectShieldCount = 0;  ///< Offers since the last that was taken.
    std::map<std::string, Ref<BoosterPMR>> usingBooster;
};

/// A stand in the world that gives its booster for a rewarded ad.
class GetBoosterPointPMR : public Component {
public:
    static void Describe(Fields<GetBoosterPointPMR>& fields);
    void OnStart() override;

private:
    void ClickGet();

    Ref<BoosterPMR> booster;
    Ref<WorldButtonKVT> button;
    Ref<Label> nameText;
    Ref<Label> timeText;
    Ref<SceneObject> modelParent;
};
