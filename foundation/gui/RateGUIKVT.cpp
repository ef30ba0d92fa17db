/*
 * Runs a rating popup that takes one answer per opening. The click on a star brings its number to
 * OnSelect, which lights the stars, reports the rating and closes after a delay; the close button
 * reports 0 and closes at once. Whichever comes first sets `rated`, and later answers are ignored
 * until Open clears it.
 */
#include "foundation/gui/RateGUIKVT.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/core/GameExtensionsKVT.h"
#include "foundation/gui/CanvasUIExtension.h"

namespace NQExtension::inline GUI {

using namespace engine;

const Register<RateStarKVT, RateGUIKVT> classes;

void RateStarKVT::Describe(Fields<RateStarKVT>& fields) { fields.Add("starImage", &RateStarKVT::starImage); }

void RateStarKVT::OnStart() {
    getButton = GetComponent<Button>();
    getButton->OnClick.Add(this, &RateStarKVT::Click);
}

void RateStarKVT::SetSprite(Ref<Sprite> sprite) { CanvasUIExtension::SetSprite(starImage, sprite); }

void RateGUIKVT::Describe(Fields<RateGUIKVT>& fields) {
    fields.Include<BasePopupGUIKVT>()
        .Add("timeDelayClose", &RateGUIKVT::timeDelayClose)
        .Add("minStar", &RateGUIKVT::minStar)
        .Add("activeSprite", &RateGUIKVT::activeSprite)
        .Add("deactiveSprite", &RateGUIKVT::deactiveSprite)
        .Add("stars", &RateGUIKVT::stars)
        .Add("closeButton", &RateGUIKVT::closeButton);
}

void RateGUIKVT::SetUp() {
    BasePopupGUIKVT::SetUp();
    int number = 0;
    for (const Ref<RateStarKVT>& star : stars) {
        // Numbers follow the order of `stars`, which LightStars also uses, so the list must run
        // from the lowest star to the highest.
        star->SetStar(++number);
        star->OnSelect.Add(this, &RateGUIKVT::OnSelect);
    }
    LightStars(0);
    closeButton->OnClick.Add(this, &RateGUIKVT::OnClickClose);
}

void RateGUIKVT::Open() {
    BasePopupGUIKVT::Open();
    rated = false;
}

void RateGUIKVT::OnSelect(int star) {
    if (std::exchange(rated, true)) return;
    LightStars(star);
    StartRoutine(IEWaitClose(star));
    OnRate.Raise(star);
}

void RateGUIKVT::OnClickClose() {
    // Once a star is chosen this button does nothing, and IEWaitClose does the closing.
    if (std::exchange(rated, true)) return;
    Close();
    OnRate.Raise(0);
}

Ref<Button> RateGUIKVT::ShownCloseButton() const {
    return closeButton && closeButton->Object().IsActive() ? closeButton : BasePopupGUIKVT::ShownCloseButton();
}

void RateGUIKVT::LightStars(int count) {
    // A count of 3 lights indices 0 to 2, and 0 lights none.
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetSprite(i < count ? activeSprite : deactiveSprite);
}

Routine RateGUIKVT::IEWaitClose(int star) {
    co_await RealSeconds(timeDelayClose);
    // With the default `minStar` of 4, a rating of 4 opens the store and 3 just closes the popup.
    if (star >= minStar) GameExtensionsKVT::OpenGoogleStore();
    Close();
}

}  // namespace NQExtension::inline GUI
