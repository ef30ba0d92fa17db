/*
 * Shows a booster's remaining time on the HUD. BoosterCountDownPMR listens to two events of
 * BoosterManagerPMR: one shows or hides its object, the other hands the seconds to
 * CountDownGroupPMR. That group runs a tween whose value is the time left, and Show turns it into
 * label text and bar fill.
 */
#include "game/ui/BoosterCountDownPMR.h"

#include <cmath>

#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/core/DateTimeExtensionKVT.h"
#include "game/economy/Boosters.h"

namespace {
const Register<CountDownGroupPMR, BoosterCountDownPMR> classes;
}

void CountDownGroupPMR::Describe(Fields<CountDownGroupPMR>& fields) {
    using Self = CountDownGroupPMR;
    fields.Add("progressImage", &Self::progressImage).Add("timeText", &Self::timeText);
    fields.Add("timeTextPro", &Self::timeTextPro).Add("suffixes", &Self::suffixes);
    fields.Add("minuteFormat", &Self::minuteFormat);
}

void CountDownGroupPMR::CountDown(float seconds, Callback<> finish) {
    if (progressImage) progressImage->SetFillAmount(0);
    Stop();
    // The value runs from `seconds` to 0 over that same number of seconds, so with linear easing
    // it equals the time left; another easing would make the labels drift.
    tween = tween::Value(this, seconds, 0, seconds, [this, seconds](float left) { Show(left, seconds); });
    tween.SetEase(Ease::Linear).OnComplete(std::move(finish));
}

void CountDownGroupPMR::Show(float left, float total) {
    // Rounded up, so 0.2 seconds left still reads 1. The bar takes the unrounded value: 15 of 60
    // seconds fill 0.25 of it, and a total of 0 leaves it empty instead of dividing by zero.
    const float whole = std::ceil(left);
    const std::string text = minuteFormat ? DateTimeExtensionKVT::ToMinuteFormat(whole) + suffixes
                                          : fmt::format("{0}{1}", static_cast<int>(whole), suffixes);
    if (timeText) timeText->SetText(text);
    if (timeTextPro) timeTextPro->SetText(text);
    if (progressImage) progressImage->SetFillAmount(total > 0 ? left / total : 0);
}

void BoosterCountDownPMR::Describe(Fields<BoosterCountDownPMR>& fields) {
    using Self = BoosterCountDownPMR;
    fields.Add("avatar", &Self::avatar).Add("booster", &Self::booster).Add("countDown", &Self::countDown);
}

void BoosterCountDownPMR::OnStart() {
    for (const Ref<Image>& image : avatar) image->SetSprite(booster->Avatar);
    Object().SetActive(false);
    BoosterManagerPMR::OnUpdateBoosterState.Add(this, [this](Ref<BoosterPMR> changed, bool running) {
        if (changed->HasSameID(*booster)) Object().SetActive(running);
    });
    BoosterManagerPMR::OnUseBooster.Add(this, [this](Ref<BoosterPMR> used, float seconds) {
        if (used->HasSameID(*booster)) countDown->CountDown(seconds);
    });
}
