/*
 * Brings the interface to the screen along two paths. For each collected view, the canvases and
 * world labels that it may show become signs in its transparent queue, and a sign paints itself
 * when its DrawTransparent is called. Overlay canvases skip the queue and are painted in their
 * sorted order. Canvases on both paths go through PaintTree, which gives the shared painter a
 * space before each graphic; a flush with the fitting matrix has to follow.
 */
#include "engine/ui/InterfaceDrawing.h"

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Surroundings.h"

namespace engine {
namespace {

/// How far a shadow or an outline may reach beyond its rectangle, in its own units.
constexpr float Overhang = 32;

float FadeOf(const WorldSign& sign, Vec3 position, const View& view) {
    return sign.Fade(glm::distance(position, view.position));
}

// The larger scale makes reaches generous rather than too small. Mirrored objects count as
// positive, and the result is 0 only if both axes are.
float FlatScale(const SceneObject& object) {
    const Vec3 scale = glm::abs(object.WorldScale());
    return std::max(scale.x, scale.y);
}

bool SeesAround(const View& view, const SceneObject& object, float localReach) {
    return view.Sees(object.Layer(), {object.Position(), Vec3(localReach * FlatScale(object))});
}

// Projects one unit along the camera's up direction and divides by the depth. Clip space is 2
// high, hence half the view's height: a rise of 1.5 at depth 10 in a view 1000 high gives 75
// pixels. The least depth avoids dividing by zero, or by a negative number behind the camera.
float PixelsPerWorldUnit(const View& view, Vec3 position) {
    const float depth = std::max((view.viewProjection * Vec4(position, 1)).w, 0.05f);
    const float rise = (view.viewProjection * Vec4(view.rotation * axis::Up, 0)).y;
    return rise / depth * static_cast<float>(view.size.y) / 2;
}

/// The main camera shows the labels as they have given way; any other shows them as they are.
SignPlacement PlacementFor(const View& view, const Label& label) {
    return label.placement.pass > 0 && view.camera == Camera::Main().Get() ? label.placement : SignPlacement{};
}

// Tests a square around the centre that holds the rectangle however it is turned. For 60 by 80
// half the diagonal is 50, so with the overhang and a scale of 2 it reaches 164 each way. A
// rectangle without area is kept, since a label can still be drawn around its pivot.
bool IsClippedAway(const Graphic& graphic, const Surroundings& around) {
    const Rect local = graphic.Rectangle().LocalRect();
    if (!around.clip || local.size.x <= 0 || local.size.y <= 0) return false;
    const SceneObject& object = graphic.Object();
    const Vec2 reach = Vec2(glm::length(local.size) / 2 + Overhang) * FlatScale(object);
    return !around.Cut({Vec2(object.ToWorld({local.Center(), 0})) - reach, reach * 2.0f});
}

}  // namespace

InterfaceDrawing::InterfaceDrawing(const Interface& interface) : interface(interface) {
    Use<Drawing>().OnCollect.Add(this, &InterfaceDrawing::Collect);
    Use<Drawing>().OnOverlay.Add(this, &InterfaceDrawing::DrawOverlay);
    // Again with each rehearsal, which costs next to nothing once the driver is ready: one may have been cut short.
    Use<Drawing>().OnRehearse.Add(this, [this] { Use<Drawing>().RehearseAlso(painter.Rehearsal()); });
}

void InterfaceDrawing::DrawOverlay() {
    for (const Canvas* canvas : interface.CanvasesInOrder()) {
        if (canvas->Mode() == RenderMode::Overlay) PaintTree(canvas->Object(), Surroundings::Of(canvas->Object()), {});
    }
    // Maps pixels to the range from -1 to 1: on a screen 1000 wide, x = 250 becomes -0.5. One
    // flush serves the overlay canvases together.
    painter.Flush(Compose({-1, -1, 0}, {}, {2.0f / Vec2(Screen::Size()), 0}));
}

void InterfaceDrawing::Collect(const View& view, TransparentQueue* queue) {
    signs.clear();
    for (const Canvas* canvas : interface.canvases) CollectCanvas(view, *canvas);
    for (const Label* label : interface.worldLabels) CollectLabel(view, *label);
    // Queued only once the list is complete, so that its growth cannot move a sign that the queue
    // already has.
    for (Sign& sign : signs) {
        queue->Add(sign, sign.canvas ? sign.canvas->Position() : sign.label->Position(),
                   sign.canvas ? sign.canvas->sortOrder : 0);
    }
}

void InterfaceDrawing::CollectCanvas(const View& view, const Canvas& canvas) {
    const RenderMode mode = canvas.Mode();
    // Such a canvas belongs to its own camera's view alone, and neither fades with distance nor is
    // tested for being in sight.
    if (mode == RenderMode::Camera && canvas.ViewCamera() == view.camera) AddSign(1, false).canvas = &canvas;
    if (mode != RenderMode::World) return;
    // A canvas within another gets a sign of its own, but fades, turns and is tested with its
    // root, so that they vanish together.
    const Canvas& root = canvas.Root();
    const float alpha = FadeOf(root, root.Position(), view);
    // What hangs above or beside a canvas may well lie outside its rectangle.
    const float reach = 2 * glm::length(root.Rectangle().Size());
    if (alpha > 0 && SeesAround(view, root.Object(), reach)) AddSign(alpha, root.billboard).canvas = &canvas;
}

void InterfaceDrawing::CollectLabel(const View& view, const Label& label) {
    const float alpha = FadeOf(label, label.Position(), view) * PlacementFor(view, label).alpha;
    if (alpha <= 0 || label.Text().empty()) return;
    // Too generous, but known without laying the text out.
    const float reach =
        glm::length(label.Rectangle().Size()) + label.FontSize() * static_cast<float>(label.Text().size());
    if (!SeesAround(view, label.Object(), reach)) return;
    AddSign(alpha, label.billboard).label = &label;
}

// The caller must set either `canvas` or `label` on the result: a sign without a canvas is taken
// for a label.
InterfaceDrawing::Sign& InterfaceDrawing::AddSign(float alpha, bool billboard) {
    Sign& sign = signs.emplace_back();
    sign.drawing = this;
    sign.alpha = alpha;
    sign.billboard = billboard;
    return sign;
}

void InterfaceDrawing::Sign::DrawTransparent(const View& view) {
    const SceneObject& object = canvas ? canvas->Object() : label->Object();
    const SceneObject& root = canvas ? canvas->Root().Object() : object;
    const SignPlacement placement = canvas ? SignPlacement{} : PlacementFor(view, *label);
    const float scale = placement.scale;
    Viewing viewing{.pixelsPerWorldUnit = PixelsPerWorldUnit(view, root.Position()) * scale, .isInWorld = true};
    // Turned to face the camera about its own place, and shrunk with its sign.
    const Quat turn = billboard ? view.rotation * glm::conjugate(root.Rotation()) : Quat();
    if (billboard || scale != 1) {
        const Vec3 place = root.Position();
        // The shift is chosen so that the root's position lands exactly where the placement puts
        // it: turning and scaling move it to scale * (turn * place), which is subtracted again.
        viewing.turn = Compose(placement.Shrunk(place) - scale * (turn * place), turn, Vec3(scale));
    }
    Surroundings around = Surroundings::Of(object);
    around.alpha *= alpha;
    if (canvas) {
        drawing->PaintTree(object, around, viewing);
    } else if (FlatScale(object) > 0) {
        drawing->EnterSpace(object, around, viewing);
        label->Paint(drawing->painter);
    }
    drawing->painter.Flush(view.viewProjection);
}

// Paints an object's graphics before its children, so children cover their parent; HitTest relies
// on the same order in reverse. No alpha or no scale ends the whole branch. Child canvases are
// skipped, as they are painted in their own turn.
void InterfaceDrawing::PaintTree(const SceneObject& object, const Surroundings& around, const Viewing& viewing) {
    if (around.alpha <= 0 || FlatScale(object) <= 0) return;
    for (const auto& component : object.Components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        // The early clip test is for overlay canvases only. It looks at untransformed positions
        // and knows nothing of the turn that a sign may add.
        if (!graphic || !graphic->IsEnabled() || (!viewing.isInWorld && IsClippedAway(*graphic, around))) continue;
        EnterSpace(object, around, viewing);
        Guarded(graphic, [&] { graphic->Paint(painter); });
    }
    for (const SceneObject* child : object.Children()) {
        if (child->IsActive() && !child->GetComponent<Canvas>()) PaintTree(*child, around.Entering(*child), viewing);
    }
}

void InterfaceDrawing::EnterSpace(const SceneObject& object, const Surroundings& around, const Viewing& viewing) {
    // Has to come before the matrix is read, since arranging can move the object. When nothing is
    // stale it returns at once, so calling it for each graphic is cheap.
    Use<Interface>().SettleLayouts();
    // At 75 pixels per world unit, an object of scale 0.02 gets 1.5 pixels for each of its own
    // units.
    painter.SetSpace({viewing.turn * object.WorldMatrix(), viewing.pixelsPerWorldUnit * FlatScale(object), around.alpha,
                      around.clip, viewing.isInWorld});
}

}  // namespace engine
