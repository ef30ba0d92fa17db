/*
 * Keeps the money bar and the diamond bar in step with the player's balances through events. Each
 * bar shows the present balance as it starts; after that one event rewrites the number, and
 * another sends off a batch of flying icons without touching the text.
 */
#include "game/ui/CurrencyGUI.h"

#include "engine/ui/Label.h"
#include "foundation/gui/GetPointBarKVT.h"
#include "game/app/Game.h"
#include "game/economy/Currencies.h"
#include "game/world/WorldDataKVT.h"
#include "game/world/WorldLoaderKVT.h"

namespace {
const Register<CurrencyGUI, CoinBarKVT, HardCurrencyBar> classes;
}

void CoinBarKVT::Describe(Fields<CoinBarKVT>& fields) {
    using Self = CoinBarKVT;
    fields.Add("coinText", &Self::coinText).Add("getPoint", &Self::getPoint);
    fields.Add("getCoinPosition", &Self::getCoinPosition);
}

void CoinBarKVT::OnStart() {
    // A world must be loaded by now. Without this call the label would keep its initial text until
    // the money first changes.
    Show(CurrentWorld()->Money());
    WorldDataKVT::OnChangeMoney.Add(this, &CoinBarKVT::Show);
    WorldDataKVT::OnGetMoney.Add(
        this, [this](BigNumberKVT, int count) { getPoint->Get(count, getCoinPosition->Position()); });
    // Another world has its own money, so the bar is redrawn from the one just loaded.
    WorldLoaderKVT::OnLoadWorldComplete.Add(this, [this](Ref<WorldDataKVT> world) { Show(world->Money()); });
}

void CoinBarKVT::Show(BigNumberKVT money) { coinText->SetText(money.ToString()); }

void HardCurrencyBar::Describe(Fields<HardCurrencyBar>& fields) {
    using Self = HardCurrencyBar;
    fields.Add("text", &Self::text).Add("getBar", &Self::getBar).Add("center", &Self::center);
}

void HardCurrencyBar::OnStart() {
    HardCurrencyManager::OnUpdateQuantity.Add(this, &HardCurrencyBar::Show);
    HardCurrencyManager::OnGet.Add(this, [this](int count) { getBar->Get(count, center->Position()); });
    Show(HardCurrencyManager::Ins()->Quantity());
}

void HardCurrencyBar::Show(int count) { text->SetText(std::to_string(count)); }
