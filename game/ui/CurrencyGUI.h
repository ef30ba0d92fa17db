#pragma once

#include "foundation/core/BigNumberKVT.h"
#include "foundation/gui/BaseGUI.h"
#include "game/Prelude.h"

namespace engine {
class Label;
}

namespace NQExtension::inline UI {
class GetPointBarKVT;
}

/// The screen that carries the money bar and the diamond bar.
class CurrencyGUI : public BaseGUI {};

class CoinBarKVT : public Component {
public:
    static void Describe(Fields<CoinBarKVT>& fields);
    void OnStart() override;

private:
    void Show(BigNumberKVT money);

    Ref<Label> coinText;
    Ref<GetPointBarKVT> getPoint;
    Ref<SceneObject> getCoinPosition;  ///< Where the flying coins start.
};

class HardCurrencyBar : public Component {
public:
    static void Describe(Fields<HardCurrencyBar>& fields);
    void OnStart() override;

private:
    void Show(int count);

    Ref<Label> text;
    Ref<GetPointBarKVT> getBar;
    Ref<SceneObject> center;  ///< Where the flying diamonds start.
};
