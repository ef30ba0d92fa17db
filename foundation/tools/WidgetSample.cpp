// The classes behind Scenes/Samples/Widgets: the least that it takes to use screens, lists and the fly-in.

#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "foundation/core/BigNumberKVT.h"
#include "foundation/core/GameExtensionsKVT.h"
#include "foundation/core/NQEManagerKVT.h"
#include "foundation/gui/ButtonScaleKVT.h"
#include "foundation/gui/GUIControllerKVT.h"
#include "foundation/gui/GetPointBarKVT.h"
#include "foundation/gui/ListItemViewKVT.h"

namespace NQExtension {
namespace {

using namespace engine;

// One row of the prize list. The base holds the number, and this class only puts it into the
// label.
class SamplePrize : public ItemViewKVT<BigNumberKVT> {
public:
    static void Describe(Fields<SamplePrize>& fields) { fields.Add("amount", &SamplePrize::amount); }

    void RefreshView() override { amount->SetText(HoldingData().ToString()); }

private:
    Ref<Label> amount;
};

// Adds nothing to the template but a name of its own, by which it can be registered and referred
// to.
class SamplePrizeList : public DelayListItemViewKVT<SamplePrize, BigNumberKVT> {};

// A pause screen that shows the prizes set in its content. It hands the whole vector to the list,
// which deals in the same item type, BigNumberKVT, as its rows.
class SamplePopup : public BasePauseGUI {
public:
    static constexpr GUISubPathAttributeKVT SubPath{"Samples/"};

    static void Describe(Fields<SamplePopup>& fields) {
        fields.Include<BasePauseGUI>().Add("list", &SamplePopup::list).Add("prizes", &SamplePopup::prizes);
        fields.Method("Rate", &SamplePopup::Rate);
    }

    // The base opens the screen before the list is filled.
    void Open() override {
        BasePauseGUI::Open();
        list->Display(prizes);
    }

private:
    void Rate() { GameExtensionsKVT::CheckRateApp(); }

    Ref<SamplePrizeList> list;
    std::vector<BigNumberKVT> prizes;
};

// Ties the buttons to the screens: its private methods are reached through the names given in
// Describe, so renaming one of those strings breaks whatever calls it by that name.
class SampleMenu : public Component {
public:
    static void Describe(Fields<SampleMenu>& fields) {
        fields.Add("bar", &SampleMenu::bar).Add("total", &SampleMenu::total).Add("collect", &SampleMenu::collect);
        fields.Method("ShowPrizes", &SampleMenu::ShowPrizes)
            .Method("Collect", &SampleMenu::Collect)
            .Method("Teach", &SampleMenu::Teach);
    }

private:
    void ShowPrizes() { GUIControllerKVT::Ins()->Open<SamplePopup>(); }
    void Collect(int count) { bar->Get(count, collect->Position(), {this, &SampleMenu::CountCoin}); }
    // Adds one for each call, whatever count was passed to Collect, and does so before the text is
    // made: with 4 coins the label turns to "Coins: 5".
    void CountCoin() { total->SetText(fmt::format("Coins: {}", ++coins)); }
    // The canvas is looked up on this same object, so the menu has to sit beside a Canvas.
    void Teach() { NQEManagerKVT::Ins()->ShowClickTutorial(GetComponent<Canvas>(), collect); }

    Ref<GetPointBarKVT> bar;
    Ref<Label> total;
    Ref<Button> collect;
    int coins = 0;
};

const Register<SamplePrize, SamplePrizeList, SamplePopup, SampleMenu> classes;

}  // namespace
}  // namespace NQExtension
