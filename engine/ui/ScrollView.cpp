/*
 * Scrolls the content by finger and wheel within the view's rectangle. A drag sets a grip, from
 * which OnDrag places the content while OnLateUpdate measures its speed; once the grip is gone,
 * OnLateUpdate lets the content glide on and springs it back from beyond its end. Drag, wheel and
 * glide take their limits from Clamped.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

const Register<ScrollView> classes;

constexpr float UnitsPerNotch = 90;
constexpr float LongestStretch = 120;  ///< How far beyond its end the content can be pulled.
constexpr float SlowestGlide = 5;

// Rates of decay, each a second.
constexpr float Friction = 2.5f;
constexpr float FrictionBeyondEnd = 30;
constexpr float Spring = 14;
constexpr float VelocitySmoothing = 25;

}  // namespace

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields.Require<RectClip>().Add("content", &ScrollView::content).Add("inertia", &ScrollView::inertia);
    fields.Add("horizontal", &ScrollView::horizontal).Add("vertical", &ScrollView::vertical);
}

void ScrollView::OnInitializePotentialDrag(const PointerEvent& /*event*/) { velocity = Vec2(0); }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!content || !IsActiveAndEnabled()) return;
    const Vec2 position = content->AnchoredPosition();
    grip = Grip{event.pointerId, View().ScreenToLocal(event.position), position, position};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!content || !grip || grip->pointerId != event.pointerId) return;
    // Measured from the grip and not from the last frame, so that the resistance below is not
    // applied to its own result.
    const Vec2 pulled = grip->content + (View().ScreenToLocal(event.position) - grip->finger) * Axes();
    const Vec2 beyond = pulled - Clamped(pulled);
    // The further beyond the end, the less it follows: a pull of 120 shows as 60, one of 360 as
    // 90, and it stays below 120.
    content->SetAnchoredPosition(pulled - beyond + beyond / (1.0f + glm::abs(beyond) / LongestStretch));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (grip && grip->pointerId == event.pointerId) grip.reset();
}

void ScrollView::OnScroll(const PointerEvent& event) {
    if (!content || grip) return;
    Vec2 move = -event.scrollDelta;
    // Without vertical scrolling the wheel's y goes sideways: one notch toward the player moves
    // the content 90 units left.
    if (!vertical) move.x += event.scrollDelta.y;
    velocity = Vec2(0);
    content->SetAnchoredPosition(Clamped(content->AnchoredPosition() + move * Axes() * UnitsPerNotch));
}

void ScrollView::OnLateUpdate() {
    const float seconds = std::min(Time::RealDelta(), Time::LongestFrame);
    if (!content || seconds <= 0) return;
    if (!grip) return Glide(seconds);
    const Vec2 position = content->AnchoredPosition();
    const Vec2 measured = (position - std::exchange(grip->last, position)) / seconds;
    // At 60 frames a second the old speed keeps a share of exp(-25 / 60), about 0.66, so it fades
    // while the finger holds still before letting go.
    velocity = inertia ? Lerp(measured, velocity, std::exp(-VelocitySmoothing * seconds)) : Vec2(0);
}

void ScrollView::OnDisable() {
    grip.reset();
    velocity = Vec2(0);
}

RectTransform& ScrollView::View() const { return *GetComponent<RectTransform>(); }

Vec2 ScrollView::Clamped(Vec2 position) const {
    const Rect view = View().LocalRect();
    const Rect own = content->LocalRect();
    const Vec2 pivot = Vec2(Object().ToLocal(content->Position())) + position - content->AnchoredPosition();
    // Content smaller than the view counts as just as large, which leaves it a single position.
    // Larger content has room: 500 in a view from 0 to 300 may have its corner from -200 to 0.
    const Vec2 size = glm::max(own.size, view.size);
    const Vec2 corner = pivot - size * content->Pivot();
    return position + (glm::clamp(corner, view.Max() - size, view.min) - corner) * Axes();
}

void ScrollView::Glide(float seconds) {
    Vec2 position = content->AnchoredPosition() + velocity * Axes() * seconds;
    const Vec2 within = Clamped(position);
    for (int axis = 0; axis < 2; ++axis) {
        const float beyond = position[axis] - within[axis];
        // Nearer than this it is put exactly on the end, as the decay alone would only creep
        // toward it.
        const bool isBeyond = std::abs(beyond) > 0.1f;
        position[axis] = within[axis] + (isBeyond ? beyond * std::exp(-Spring * seconds) : 0);
        velocity[axis] *= std::exp(-(isBeyond ? FrictionBeyondEnd : Friction) * seconds);
        if (std::abs(velocity[axis]) < SlowestGlide) velocity[axis] = 0;
    }
    content->SetAnchoredPosition(position);
}

}  // namespace engine
