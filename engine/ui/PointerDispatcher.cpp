#include "engine/ui/PointerDispatcher.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Handlers.h"
#include "engine/ui/HitTest.h"

namespace engine {
namespace {

/// How far a finger may stray in a tap, as a share of the screen's height.
constexpr float TapSlack = 12.0f / 720;
/// How far from the first tap, as a share of the screen's height, and how soon after it, in real seconds, a second
/// tap counts as one gesture with it.
constexpr float DoubleTapSlack = 32.0f / 720;
constexpr double DoubleTapTime = 0.4;

template <class Handler>
void Send(Ref<SceneObject> object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    Handlers::ForEach<Handler>(object, [&](Handler& handler) { (handler.*method)(event); });
}

bool StartsDrag(Ref<SceneObject> object, const PointerEvent& event) {
    bool starts = glm::distance(event.position, event.pressPosition) > TapSlack * static_cast<float>(Screen::Size().y);
    Handlers::ForEach<IDragHandler>(object, [&](IDragHandler& handler) { starts = starts || handler.DragsAtOnce(); });
    return starts;
}

void DispatchWheel() {
    if (Input::Wheel() == Vec2(0)) return;
    const PointerEvent event{.position = Input::MousePosition(), .scrollDelta = Input::Wheel()};
    Send(Handlers::Nearest<IScrollHandler>(HitTest::ObjectAt(event.position)), &IScrollHandler::OnScroll, event);
}

}  // namespace

void PointerDispatcher::Dispatch() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) Press(touch);
        const auto finger = std::ranges::find(fingers, touch.id, [](const Finger& one) { return one.event.pointerId; });
        if (finger == fingers.end()) continue;
        // What was hidden under a finger has lost it, even if it is shown again, perhaps as something else.
        if (finger->pressed && !finger->pressed->IsActive()) finger->pressed = nullptr;
        Move(*finger, touch.position);
        if (!touch.IsOver()) continue;
        Release(*finger, touch.phase == TouchPhase::Ended);
        fingers.erase(finger);
    }
    DispatchWheel();
}

void PointerDispatcher::Press(const Touch& touch) {
    Ref<SceneObject> hit = HitTest::ObjectAt(touch.position);
    if (FollowsClickElsewhere(touch.position, Handlers::Nearest<IPressHandler>(hit))) hit = nullptr;
    const Finger& finger = fingers.emplace_back(Finger{
        .event = {.pointerId = touch.id, .position = touch.position, .pressPosition = touch.position},
        .pressed = Handlers::Nearest<IPressHandler>(hit),
        .dragged = Handlers::Nearest<IDragHandler>(hit),
    });
    Send(finger.pressed, &IPressHandler::OnPointerDown, finger.event);
    Send(finger.dragged, &IDragHandler::OnInitializePotentialDrag, finger.event);
}

void PointerDispatcher::Move(Finger& finger, Vec2 position) {
    finger.event.delta = position - std::exchange(finger.event.position, position);
    if (!finger.dragged || finger.event.delta == Vec2(0)) return;
    if (!finger.isDragging && StartsDrag(finger.dragged, finger.event)) BeginDrag(finger);
    if (finger.isDragging) Send(finger.dragged, &IDragHandler::OnDrag, finger.event);
}

void PointerDispatcher::BeginDrag(Finger& finger) {
    finger.isDragging = true;
    if (finger.pressed != finger.dragged) {
        Send(std::exchange(finger.pressed, nullptr), &IPressHandler::OnPointerUp, finger.event);
    }
    PointerEvent event = finger.event;
    event.delta = event.position - event.pressPosition;
    Send(finger.dragged, &IDragHandler::OnBeginDrag, event);
}

void PointerDispatcher::Release(const Finger& finger, bool mayClick) {
    const bool clicks =
        mayClick && !finger.isDragging && finger.pressed && HitTest::PressedAt(finger.event.position) == finger.pressed;
    Send(finger.pressed, &IPressHandler::OnPointerUp, finger.event);
    if (clicks) {
        lastClick = {finger.pressed, finger.event.position, Time::RealNow()};
        Send(finger.pressed, &IPressHandler::OnPointerClick, finger.event);
    }
    if (finger.isDragging) Send(finger.dragged, &IDragHandler::OnEndDrag, finger.event);
}

bool PointerDispatcher::FollowsClickElsewhere(Vec2 position, Ref<SceneObject> pressed) const {
    const bool isSoon = Time::RealNow() - lastClick.realTime <= DoubleTapTime;
    const bool isNear =
        glm::distance(position, lastClick.position) <= DoubleTapSlack * static_cast<float>(Screen::Size().y);
    // Only once the first is gone from where it was clicked has anything been uncovered: a tap beside a button that
    // is still there is meant.
    return isSoon && isNear && pressed != lastClick.object &&
           HitTest::PressedAt(lastClick.position) != lastClick.object;
}

}  // namespace engine
