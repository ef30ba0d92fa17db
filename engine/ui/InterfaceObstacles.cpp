/*
 * Walks the canvases that show on one camera's screen and records, in pixels, what is painted and
 * which controls take fingers. Gather empties the lists, then AddIn goes down each object tree,
 * giving every child the opacity and clipping that its parents leave it. Two of the lists keep a
 * Ref to the source of each rectangle at the same index, so each pair must grow and be cleared
 * together. AddControls and AddPainted later use those Refs to leave out what has gone.
 */
#include "engine/ui/InterfaceObstacles.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Surroundings.h"

namespace engine {
namespace {

// Opacity is the product of both alphas: 0.5 around a tint of 0.4 leaves 0.2 to hold against
// Faintest. An empty label counts as unpainted.
bool IsPainted(const Graphic& graphic, float alpha) {
    const auto* label = dynamic_cast<const Label*>(&graphic);
    return graphic.IsEnabled() && alpha * graphic.Tint().a >= Graphic::Faintest && (!label || !label->Text().empty());
}

bool IsControl(const Component& component) {
    return dynamic_cast<const Control*>(&component) || dynamic_cast<const OnScreenButton*>(&component);
}

}  // namespace

void InterfaceObstacles::Gather(const Interface& interface, const Camera& camera) {
    painted.clear();
    paintedBy.clear();
    controls.clear();
    controlsOf.clear();
    overTheWorld.clear();
    for (const Canvas* canvas : interface.canvases) {
        const bool isOnScreen = canvas->Mode() == RenderMode::Overlay ||
                                (canvas->Mode() == RenderMode::Camera && canvas->ViewCamera() == &camera);
        // A canvas within another is walked by itself, as it is drawn by itself.
        if (!isOnScreen) continue;
        if (!canvas->Root().followsWorld) {
            AddIn(canvas->Object(), Surroundings::Of(canvas->Object()), false);
        } else if (canvas->Mode() == RenderMode::Overlay && &canvas->Root() == canvas) {
            // Of the canvases that follow the world only an overlay root counts, not one nested in
            // it, nor a Camera canvas.
            AddIn(canvas->Object(), Surroundings::Of(canvas->Object()), true);
        }
    }
}

void InterfaceObstacles::AddControls(std::vector<Rect>& into) const {
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controlsOf[i] && controlsOf[i]->IsActive()) into.push_back(controls[i]);
    }
}

void InterfaceObstacles::AddPainted(const Rect& area, std::vector<Rect>& into) const {
    for (std::size_t i = 0; i < painted.size(); ++i) {
        if (painted[i].Meets(area) && paintedBy[i] && paintedBy[i]->IsActiveAndEnabled()) into.push_back(painted[i]);
    }
}

void InterfaceObstacles::AddIn(const SceneObject& object, const Surroundings& around, bool isOverTheWorld) {
    // Ends the whole branch, so controls under a faded parent are not recorded either.
    if (around.alpha < Graphic::Faintest) return;
    for (const auto& component : object.Components()) {
        // Tested apart from the graphic below, so a control that paints nothing still counts.
        if (!isOverTheWorld && around.blocksRaycasts && component->IsEnabled() && IsControl(*component)) {
            if (const Ref<RectTransform> rect = object.GetComponent<RectTransform>()) {
                if (const std::optional<Rect> seen = around.Cut(rect->ScreenRect())) {
                    controls.push_back(*seen);
                    controlsOf.emplace_back(&object);
                }
            }
        }
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (!graphic || !IsPainted(*graphic, around.alpha)) continue;
        const RectTransform& rect = graphic->Rectangle();
        Rect area = rect.ScreenRect();
        if (const auto* label = dynamic_cast<const Label*>(graphic)) {
            const Rect text = label->TextRect();
            // A mirrored transform may swap the corners: (50, 20) and (10, 40) still give the
            // minimum (10, 20) and the size (40, 20).
            const Vec2 a = rect.LocalToScreen(text.min);
            const Vec2 b = rect.LocalToScreen(text.Max());
            area = {glm::min(a, b), glm::abs(b - a)};
        }
        const std::optional<Rect> seen = around.Cut(area);
        if (!seen) continue;
        if (isOverTheWorld) {
            overTheWorld.push_back(*seen);
        } else {
            painted.push_back(*seen);
            paintedBy.emplace_back(graphic);
        }
    }
    for (const SceneObject* child : object.Children()) {
        if (child->IsActive() && !child->GetComponent<Canvas>()) AddIn(*child, around.Entering(*child), isOverTheWorld);
    }
}

}  // namespace engine
