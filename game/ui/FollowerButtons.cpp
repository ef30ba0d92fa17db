/*
 * Gives the buttons that follow a point of the world their fill, texts and prices. A press and a
 * completed fill both end in the OnClick callback of FollowTransformButtonKVT, so its owner
 * handles them alike. The derived buttons add labels, and a price goes from FTBuyButtonKVT to
 * PriceTextKVT, which redraws on a new price and when the money changes.
 */
#include "game/ui/FollowerButtons.h"

#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/animation/TogglerGroupKVT.h"
#include "game/app/Game.h"
#include "game/world/WorldDataKVT.h"

namespace {
const Register<FollowTransformButtonKVT, TextButtonKVT, FTBuyButtonKVT, UpgradeButtonKVT, PriceTextKVT> classes;
}

void FollowTransformButtonKVT::Describe(Fields<FollowTransformButtonKVT>& fields) {
    fields.Include<TransformFollowerUIKVT>();
    fields.Add("button", &FollowTransformButtonKVT::button).Add("fillImage", &FollowTransformButtonKVT::fillImage);
}

void FollowTransformButtonKVT::OnStart() {
    TransformFollowerUIKVT::OnStart();
    // OnClick is read at the press and not copied here, so the owner may set or replace it after
    // this has run.
    button->OnClick.Add(this, [this] { OnClick(); });
    ShowFill(1);
}

void FollowTransformButtonKVT::DoFill() {
    // Ends an earlier fill first; otherwise two tweens would write to the same image, and each
    // would press the button at its end.
    fillTween.Kill();
    ShowFill(0);
    fillTween = tween::Value(this, 0, 1, 0.5f, [this](float amount) { ShowFill(amount); });
    fillTween.SetEase(Ease::Linear).OnComplete([this] { OnClick(); });
}

void FollowTransformButtonKVT::StopFill() {
    // Killing the tween calls off the pending press, which matters when the button is recycled
    // halfway through a fill. The image goes back to full, its look at rest.
    fillTween.Kill();
    ShowFill(1);
}

void FollowTransformButtonKVT::ShowFill(float amount) {
    if (fillImage) fillImage->SetFillAmount(amount);
}

void TextButtonKVT::Describe(Fields<TextButtonKVT>& fields) {
    fields.Include<FollowTransformButtonKVT>();
    fields.Add("contentText", &TextButtonKVT::contentText).Add("contentTextPro", &TextButtonKVT::contentTextPro);
}

void TextButtonKVT::SetContent(std::string_view text) {
    if (contentText) contentText->SetText(text);
    if (contentTextPro) contentTextPro->SetText(text);
}

void FTBuyButtonKVT::Describe(Fields<FTBuyButtonKVT>& fields) {
    fields.Include<FollowTransformButtonKVT>();
    fields.Add("priceText", &FTBuyButtonKVT::priceText);
}

void FTBuyButtonKVT::SetPrice(BigNumberKVT price) { priceText->SetPrice(price); }

void UpgradeButtonKVT::Describe(Fields<UpgradeButtonKVT>& fields) {
    fields.Include<FTBuyButtonKVT>();
    fields.Add("levelText", &UpgradeButtonKVT::levelText);
}

void UpgradeButtonKVT::SetLevel(int level) { levelText->SetText(fmt::format("Level {0}", level + 1)); }

void PriceTextKVT::Describe(Fields<PriceTextKVT>& fields) {
    using Self = PriceTextKVT;
    fields.Add("priceText", &Self::priceText).Add("enoughColor", &Self::enoughColor);
    fields.Add("notEnoughColor", &Self::notEnoughColor).Add("showProgress", &Self::showProgress);
    fields.Add("progressImage", &Self::progressImage).Add("toggler", &Self::toggler);
}

void PriceTextKVT::OnStart() {
    WorldDataKVT::OnChangeMoney.Add(this, &PriceTextKVT::Refresh);
    // The money may have changed since a price was set while this label was hidden.
    if (CurrentWorld()) Refresh(CurrentWorld()->Money());
}

void PriceTextKVT::SetPrice(BigNumberKVT value) {
    price = value;
    // Redrawn at once, because the change event would bring the new price to the label only when
    // the money next changes.
    Refresh(CurrentWorld()->Money());
}

void PriceTextKVT::Refresh(BigNumberKVT money) {
    // Holding exactly the price is enough: 200 money for a price of 200 gets `enoughColor`.
    const bool enough = money >= price;
    // The share of the price already held: 50 money for a price of 200 gives 0.25.
    if (showProgress && progressImage) progressImage->SetFillAmount((money / price).ToFloat());
    priceText->SetText(showProgress ? fmt::format("${0}/${1}", money, price.RoundString(1))
                                    : "$" + price.RoundString(1));
    priceText->SetTint(enough ? enoughColor : notEnoughColor);
    if (toggler) toggler->SetState(enough);
}
