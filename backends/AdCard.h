#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "engine/ui/Anchor.h"

namespace engine {
class Button;
class Image;
class Label;
class RectTransform;
class Sprite;
}  // namespace engine

namespace backends {

/// What the built-in ads advertise: how to play.
class AdTips : public engine::Asset {
public:
    struct Tip {
        static void Describe(engine::Fields<Tip>& fields);

        std::string title;
        std::string text;
        engine::Ref<engine::Sprite> picture;
    };

    static void Describe(engine::Fields<AdTips>& fields);
    void OnLoaded() override;

    /// Each in turn, across all cards.
    const Tip& Next() { return tips[shown++ % tips.size()]; }

private:
    std::vector<Tip> tips;
    std::size_t shown = 0;
};

/// One built-in ad on the screen. Game frames stand still behind the large ones, so it is moved by `Advance` alone.
class AdCard : public engine::Component {
public:
    static void Describe(engine::Fields<AdCard>& fields);

    /// Shows it from its start, with a fresh tip.
    void Present();
    void Advance(float realSeconds);
    bool HasRunOut() const { return elapsed >= duration; }

    /// Puts a view at that edge or corner of the safe area, no wider than content made it.
    void Place(engine::Align position, std::optional<float> width, engine::Color background);

    void OnCreate() override;

    engine::Event<> OnClicked;
    engine::Event<> OnDismissed;

private:
    void NextTip();
    void ShowProgress();
    void FollowSafeArea();

    engine::Ref<AdTips> tips;
    engine::Ref<engine::RectTransform> frame;
    engine::Ref<engine::Image> backing;
    engine::Ref<engine::Button> body;
    engine::Ref<engine::Label> title;
    engine::Ref<engine::Label> text;
    engine::Ref<engine::Image> picture;
    engine::Ref<engine::Label> secondsLeft;
    engine::Ref<engine::Image> progress;
    engine::Ref<engine::SceneObject> whileRunning;  ///< Active until it has run out.
    engine::Ref<engine::SceneObject> afterwards;
    std::vector<engine::Ref<engine::Button>> closeButtons;
    float duration = 0;         ///< Real seconds.
    float tipSeconds = 12;      ///< Until the next tip.
    bool closesItself = false;  ///< When it has run out, or is tapped.

    std::optional<engine::Vec2> corner;  ///< Of a view that was placed, as a fraction of the safe area.
    float elapsed = 0;
    float tipAge = 0;
};

}  // namespace backends
