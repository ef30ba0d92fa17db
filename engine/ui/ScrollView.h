#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {

class RectTransform;

/// Lets a finger or the wheel move `content` behind its own rectangle, which clips it. The content glides on and
/// springs back from beyond its ends, on real time. Content smaller than the view rests where its pivot says.
class ScrollView : public Component, public IDragHandler, public IScrollHandler {
public:
    static void Describe(Fields<ScrollView>& fields);

    void OnInitializePotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;
    void OnLateUpdate() override;
    void OnDisable() override;

    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    Vec2 velocity{0};  ///< Canvas units a second.

private:
    struct Grip {
        int pointerId;
        Vec2 finger;   ///< Where the drag began, in the view.
        Vec2 content;  ///< The anchored position then.
        Vec2 last;     ///< The anchored position a frame ago.
    };

    RectTransform& View() const;
    Vec2 Axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
    /// The anchored position nearest to this one at which the content lies within its ends.
    Vec2 Clamped(Vec2 position) const;
    void Glide(float seconds);

    std::optional<Grip> grip;
};

}  // namespace engine
