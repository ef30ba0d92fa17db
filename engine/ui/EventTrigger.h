/*
 * Forwards pointer input without any decision of its own: each handler raises its public event
 * with the `PointerEvent` it was given. Drags and scrolls are forwarded right here, while press,
 * release and click also raise a content event.
 */
#pragma once

#include "engine/content/ContentEvent.h"
#include "engine/ui/Pointer.h"

namespace engine {

/// Takes every pointer event of its object and passes it on. Content can bind calls to `onDown`, `onUp` and `onClick`.
class EventTrigger final : public Component, public IPressHandler, public IDragHandler, public IScrollHandler {
public:
    static void Describe(Fields<EventTrigger>& fields);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnInitializePotentialDrag(const PointerEvent& event) override { InitializePotentialDrag.Raise(event); }
    void OnBeginDrag(const PointerEvent& event) override { BeginDrag.Raise(event); }
    void OnDrag(const PointerEvent& event) override { Drag.Raise(event); }
    void OnEndDrag(const PointerEvent& event) override { EndDrag.Raise(event); }
    void OnScroll(const PointerEvent& event) override { Scroll.Raise(event); }

    Event<PointerEvent> PointerDown, PointerUp, PointerClick;
    // No content event stands beside these or `Scroll`, so they serve listeners in code.
    Event<PointerEvent> InitializePotentialDrag, BeginDrag, Drag, EndDrag;
    Event<PointerEvent> Scroll;

private:
    // These carry no pointer event. A listener that needs the details subscribes to the public
    // ones.
    ContentEvent<> onDown, onUp, onClick;
};

}  // namespace engine
