#pragma once

#include <string>
#include <string_view>

#include "engine/content/ContentEvent.h"
#include "foundation/core/Singleton.h"
#include "game/Prelude.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

/// The player's diamonds.
class HardCurrencyManager : public Singleton<HardCurrencyManager> {
public:
    int Quantity() const;
    void SetQuantity(int value);
    void Get(int amount);
    /// If there are too few, tells the player so and answers false.
    bool Spend(int amount, const std::string& location);

    static inline Event<int> OnUpdateQuantity;
    static inline Event<int> OnGet;

private:
    static constexpr std::string_view key = "hard_currency";
};

/// The player's ad tokens, one for each rewarded ad.
class AdsTokenManager : public Singleton<AdsTokenManager> {
public:
    int WatchCount() const;
    void SetWatchCount(int value);
    void AddWatchCount(int amount);
    /// Pays from a bank of at least two that covers the price. Otherwise shows one ad, and if its token completes
    /// the price, takes the whole bank. `success` runs once the price is paid.
    void SpendAds(int amount, std::string_view location, Callback<> success);

    static inline Event<int> OnUpdateWatchCount;
    static inline Event<int> OnGetTicket;
};

/// A button that pays a price in diamonds. It hides itself as it starts.
class SpendDiamondButton : public Component {
public:
    static void Describe(Fields<SpendDiamondButton>& fields);

    /// Changes only what is shown.
    void SetPrice(int shownPrice);
    void Click();
    void OnStart() override;

    ContentEvent<> OnGet;

private:
    Ref<Button> button;
    Ref<Label> priceText;
    int price = 0;
    std::string location;
};

/// Shows a price in ad tokens against the bank.
class AdsTxt : public Component {
public:
    static void Describe(Fields<AdsTxt>& fields);

    void SetTotal(int value);
    void OnStart() override;

private:
    void Refresh();

    Ref<Label> text;
    int total = 0;
    int count = 0;  ///< As last announced.
};
