#pragma once

#include <functional>

#include "engine/tween/Tween.h"
#include "foundation/gui/BaseGUI.h"

namespace engine {
class Image;
}

namespace API {

/// The first screen. Its bar fills slowly while the start-up app-open ad gets its chance and quickly afterwards.
/// It closes itself once the bar is full and the game's condition holds, and keeps the banner hidden until then.
class LoadingGUI : public NQExtension::BaseGUI {
public:
    static void Describe(engine::Fields<LoadingGUI>& fields);

    void Open() override;
    /// Gives the game's condition for closing.
    LoadingGUI& SetWait(std::function<bool()> wait);
    /// Whether the bar may hurry to its end.
    bool CheckEnd() const;

private:
    void FillIn(float realSeconds);
    engine::Routine IEHurry();
    engine::Routine IEEnd();

    engine::Ref<engine::Image> loadImage;
    float endLoadTime = 1;      ///< Real seconds of the closing fill.
    bool waitFirebase = false;  ///< The closing fill also waits for remote configuration.
    engine::Tween loadTween;
    std::function<bool()> Wait;
    bool needWait = false;
    bool loadEnded = false;
};

/// A cover for the wait for an app-open ad.
class LoadAOAGUI : public NQExtension::BaseGUI {};

/// Covers the screen while a later world loads.
class LoadWorldGUIPMRKVT : public NQExtension::BaseGUI {};

}  // namespace API
