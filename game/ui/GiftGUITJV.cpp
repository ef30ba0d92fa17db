/*
 * Runs popups that offer something for a rewarded ad or for diamonds while a bar drains. Opening
 * starts the countdown. A rewarded ad or a diamond purchase leads to Accept, while the refusing
 * button or an empty bar leads to Deny, which closes the popup. The gift popup gets its texts,
 * picture and success callback from SetInfor, which must run before the offer is taken.
 */
#include "game/ui/GiftGUITJV.h"

#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/economy/Currencies.h"
#include "services/ads/AdManager.h"

namespace {
const Register<GiftGUITJV> classes;
}

void SaveGameGUITJV::Describe(Fields<SaveGameGUITJV>& fields) {
    using Self = SaveGameGUITJV;
    fields.Include<ShowMrecGUI>();
    fields.Add("acceptButton", &Self::acceptButton).Add("buyButton", &Self::buyButton);
    fields.Add("noThanksButton", &Self::noThanksButton).Add("progressImage", &Self::progressImage);
    fields.Add("timeWait", &Self::timeWait).Add("diamondPrice", &Self::diamondPrice);
    fields.Add("priceText", &Self::priceText).Add("adsPrice", &Self::adsPrice);
}

void SaveGameGUITJV::SetUp() {
    ShowMrecGUI::SetUp();
    priceText->SetText(std::to_string(diamondPrice));
    acceptButton->OnClick.Add(this, [this] {
        // The countdown runs on real time, so left alive it could refuse the offer while the ad is
        // playing.
        progressTween.Kill();
        API::AdManager::Ins()->ShowRewardedVideo(AdsPlacement(), {this, &SaveGameGUITJV::Accept});
    });
    buyButton->OnGet.Add(this, &SaveGameGUITJV::Accept);
    noThanksButton->OnClick.Add(this, &SaveGameGUITJV::Deny);
}

void SaveGameGUITJV::Open() {
    ShowMrecGUI::Open();
    // Refills the bar and drops an earlier countdown, so that each opening drains from 1 to 0 over
    // the whole of timeWait.
    KillProgress();
    progressTween = tween::To(this, progressImage, &Image::FillAmount, &Image::SetFillAmount, 0.0f, timeWait);
    progressTween.SetEase(Ease::Linear).SetRealTime().OnComplete([this] { Deny(); });
}

void SaveGameGUITJV::Close() {
    // A countdown left running would later call Deny on a popup that is already closed.
    progressTween.Kill();
    ShowMrecGUI::Close();
}

void SaveGameGUITJV::KillProgress() {
    progressTween.Kill();
    progressImage->SetFillAmount(1);
}

void GiftGUITJV::Describe(Fields<GiftGUITJV>& fields) {
    using Self = GiftGUITJV;
    fields.Include<SaveGameGUITJV>();
    fields.Add("nameText", &Self::nameText).Add("descText", &Self::descText).Add("avatarImage", &Self::avatarImage);
}

void GiftGUITJV::SetInfor(std::string_view giftId, std::string_view name, std::string_view desc, int /*adsPrice*/,
                          Ref<Sprite> avatar, Callback<> success) {
    // Becomes part of the ad placement: the id "hat" gives "popup_get_hat".
    id = giftId;
    nameText->SetText(name);
    descText->SetText(desc);
    avatarImage->SetSprite(avatar);
    OnGet = std::move(success);
}

void GiftGUITJV::Accept() {
    OnGet.RunOnce();
    Close();
}
