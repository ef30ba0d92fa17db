/*
 * Fits canvases to the screen and lists the enabled ones with `Interface`. Loading, creation, a
 * new parent, a resize, a new camera or a new match lead to `Fit`, which first sets the size from
 * the scale and then the pose. Questions about mode, camera and scale go to the outermost canvas,
 * so nested ones agree with it. Groups are asked in the same way, by climbing from an object
 * through its parents.
 */
#include "engine/ui/Canvas.h"

#include <cmath>
#include <utility>

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/Interface.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

const Register<Canvas, CanvasScaler, CanvasGroup, RectClip> classes;

void SetWorldPose(SceneObject& object, Vec3 position, Quat rotation, float scale) {
    const Ref<SceneObject> parent = object.Parent();
    // Divides out the parent, so that the scale holds in the world: 2 under a parent of 0.5
    // becomes 4. The floor avoids dividing by zero under a parent scaled to nothing.
    object.SetLocalScale(scale / (parent ? glm::max(parent->WorldScale(), 1e-6f) : Vec3(1)));
    object.SetRotation(rotation);
    object.SetPosition(position);
}

}  // namespace

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Require<RectTransform>().Require<CanvasScaler>();
    fields.Add("mode", &Canvas::mode).Add("sortOrder", &Canvas::sortOrder).Add("followsWorld", &Canvas::followsWorld);
    fields.Add("camera", &Canvas::camera).Add("planeDistance", &Canvas::planeDistance);
    fields.Add("billboard", &Canvas::billboard).Add("fadeNear", &Canvas::fadeNear).Add("fadeFar", &Canvas::fadeFar);
    fields.Add("goneWithin", &Canvas::goneWithin);
}

RenderMode Canvas::Mode() const {
    const Canvas& root = Root();
    return root.mode == RenderMode::Camera && !root.camera ? RenderMode::Overlay : root.mode;
}

Ref<Camera> Canvas::ViewCamera() const {
    const Canvas& root = Root();
    if (root.mode == RenderMode::Overlay) return {};
    // In camera mode without a camera this is null too, which agrees with `Mode` calling it an
    // overlay.
    return root.mode == RenderMode::World && !root.camera ? Camera::Main() : root.camera;
}

void Canvas::SetCamera(Ref<Camera> value) {
    camera = value;
    // Gaining or losing the camera can change what `Mode` answers, and with it the whole pose.
    Fit();
}

float Canvas::ScaleFactor() const {
    const Canvas& root = Root();
    return root.mode == RenderMode::World ? 1 : root.GetComponent<CanvasScaler>()->ScaleFor(Screen::Size());
}

RectTransform& Canvas::Rectangle() const { return *GetComponent<RectTransform>(); }

const Canvas& Canvas::Root() const {
    const Ref<SceneObject> parent = Object().Parent();
    // Starts at the parent so as not to find this canvas itself, then goes on from the one found
    // until none is above.
    const Ref<Canvas> above = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    return above ? above->Root() : *this;
}

void Canvas::Fit() {
    if (mode == RenderMode::World || &Root() != this) return;
    const Vec2 screen = Screen::Size();
    const float scale = ScaleFactor();
    RectTransform& rect = Rectangle();
    rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    rect.SetPivot(Vec2(0.5f));
    // A screen of 1920 by 1080 at scale 1.5 makes a canvas of 1280 by 720 units, which the pose
    // below scales up again.
    rect.SetSizeDelta(screen / scale);
    if (Mode() == RenderMode::Overlay) return SetWorldPose(Object(), {screen * 0.5f, 0}, {}, scale);

    // The camera is set here, since `Mode` would have said overlay without one.
    const Vec3 center = camera->ScreenToWorld({screen * 0.5f, planeDistance});
    const Vec3 top = camera->ScreenToWorld({screen.x * 0.5f, screen.y, planeDistance});
    // Centre to top is half the view's height in the world, so twice that over the screen's height
    // is the size of a pixel. If it is 5 at 1000 pixels, a pixel is 0.01, and at scale 2 a unit is
    // 0.02.
    SetWorldPose(Object(), center, camera->Object().Rotation(), scale * glm::distance(center, top) * 2 / screen.y);
}

void Canvas::OnLoaded() { FollowScreen(); }
void Canvas::OnCreate() { FollowScreen(); }
void Canvas::OnParentChanged(Keep /*kept*/) { FollowScreen(); }
void Canvas::OnEnable() { Use<Interface>().canvases.push_back(this); }
void Canvas::OnDisable() { std::erase(Use<Interface>().canvases, this); }

void Canvas::FollowScreen() {
    // Several hooks lead here, and the flag keeps the canvas from subscribing twice. In world mode
    // the flag stays unset.
    if (mode != RenderMode::World && !std::exchange(followsScreen, true)) Screen::OnResized().Add(this, &Canvas::Fit);
    Fit();
}

void CanvasScaler::Describe(Fields<CanvasScaler>& fields) {
    fields.Add("referenceResolution", &CanvasScaler::referenceResolution).Add("match", &CanvasScaler::match);
}

void CanvasScaler::SetMatchWidthOrHeight(float value) {
    match = value;
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) canvas->Fit();
}

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    const Vec2 ratio = screenSize / glm::max(referenceResolution, 1.0f);
    // A screen of 2560 by 720 against 1280 by 720 has the ratios 2 and 1. Without a match the
    // scale is 1; a match of 0 gives 2, of 1 gives 1, and of 0.5 about 1.41.
    return match ? std::pow(ratio.x, 1 - *match) * std::pow(ratio.y, *match) : std::min(ratio.x, ratio.y);
}

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Add("alpha", &CanvasGroup::alpha).Add("interactable", &CanvasGroup::interactable);
    fields.Add("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

void CanvasGroup::SetAlpha(float value) { alpha = Clamp01(value); }

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    const Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>();
    // One locked group is enough, whatever the groups below it say. A disabled group locks
    // nothing.
    if (group && group->IsEnabled() && !group->interactable) return false;
    return !object.Parent() || AllowsInteraction(*object.Parent());
}

void RectClip::Describe(Fields<RectClip>& fields) { fields.Require<RectTransform>(); }

}  // namespace engine
