#pragma once

#include "foundation/core/Singleton.h"

namespace engine {
class Button;
class Canvas;
}  // namespace engine

namespace NQExtension {

inline namespace UI {
class ClickTutorial;
}

/// Holds the shared pause counter, and hosts routines that must outlast the hiding of their own object.
class NQEManagerKVT : public AutoInstantiateSingletonNQKVT<NQEManagerKVT> {
public:
    /// The time scale while nobody holds a pause.
    float TimeScale() const { return timeScale; }
    void SetTimeScale(float value);

    bool IsPaused() const { return numPaused > 0; }
    /// Stops game time. Pair each with exactly one `UnPause`.
    void Pause();
    void UnPause();

    /// Pauses the game and blocks all but the button until it is clicked. Ignored while an overlay is up.
    void ShowClickTutorial(engine::Ref<engine::Canvas> canvas, engine::Ref<engine::Button> button,
                           engine::Callback<> finish = {});
    engine::Ref<ClickTutorial> GetTutorialPrefab();

protected:
    void SetUp() override;

private:
    int numPaused = 0;
    float timeScale = 1;
    engine::Ref<ClickTutorial> tutorialPrefab;
    bool isShowingClickTutorial = false;
};

}  // namespace NQExtension
