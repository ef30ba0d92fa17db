#pragma once

#include <vector>

#include "foundation/gui/BaseGUI.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace NQExtension::inline GUI {

/// One star of the rate popup, on an object with a button.
class RateStarKVT : public engine::Component {
public:
    static void Describe(engine::Fields<RateStarKVT>& fields);

    void SetStar(int number) { star = number; }
    void SetSprite(engine::Ref<engine::Sprite> sprite);
    void Click() { OnSelect.Raise(star); }

    void OnStart() override;

    engine::Event<int> OnSelect;

private:
    engine::Ref<engine::Image> starImage;
    engine::Ref<engine::Button> getButton;
    int star = 0;  ///< From 1.
};

/// Asks for a rating, and sends a player who gives a good one to the store. Each opening takes one answer.
class RateGUIKVT : public BasePopupGUIKVT {
public:
    static void Describe(engine::Fields<RateGUIKVT>& fields);

    void Open() override;
    void OnSelect(int star);
    void OnClickClose();
    engine::Ref<engine::Button> ShownCloseButton() const override;

    static inline engine::Event<int> OnRate;  ///< The stars chosen, or 0 for a close without a choice.

protected:
    void SetUp() override;

private:
    void LightStars(int count);
    engine::Routine IEWaitClose(int star);

    float timeDelayClose = 0.5f;  ///< Real seconds: the game may be paused behind the popup.
    int minStar = 4;              ///< The least that opens the store.
    engine::Ref<engine::Sprite> activeSprite;
    engine::Ref<engine::Sprite> deactiveSprite;
    std::vector<engine::Ref<RateStarKVT>> stars;
    engine::Ref<engine::Button> closeButton;
    bool rated = false;
};

}  // namespace NQExtension::inline GUI
