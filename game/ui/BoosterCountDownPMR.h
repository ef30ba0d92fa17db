#pragma once

#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

class BoosterPMR;

/// Counts game seconds down on a bar and on labels, each of which may be missing.
class CountDownGroupPMR : public Component {
public:
    static void Describe(Fields<CountDownGroupPMR>& fields);

    /// Replaces a running countdown.
    void CountDown(float seconds, Callback<> finish = {});
    void Stop() { tween.Kill(); }

private:
    void Show(float left, float total);

    Ref<Image> progressImage;
    Ref<Label> timeText;
    Ref<Label> timeTextPro;
    std::string suffixes;
    bool minuteFormat = false;
    Tween tween;
};

/// Shows one booster on the HUD while it runs.
class BoosterCountDownPMR : public Component {
public:
    static void Describe(Fields<BoosterCountDownPMR>& fields);
    void OnStart() override;

private:
    std::vector<Ref<Image>> avatar;
    Ref<BoosterPMR> booster;
    Ref<CountDownGroupPMR> countDown;
};
