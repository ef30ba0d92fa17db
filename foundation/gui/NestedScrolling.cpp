/*
 * Shares drags between scroll views that lie together. One class forwards the events of a trigger
 * to a horizontal or a vertical view; the other is itself a scroll view, and hands some drags to
 * the view around it. Both decide when a drag begins and keep to it until the end, so a finger
 * that turns midway does not switch views.
 */
#include "foundation/gui/NestedScrolling.h"

#include "engine/ui/EventTrigger.h"
#include "foundation/gui/ScrollSnapRectKVT.h"

namespace NQExtension::inline UI {

using namespace engine;

const Register<PropogateDragKVT, NestedChildScrollRectKVT> classes;

void PropogateDragKVT::Describe(Fields<PropogateDragKVT>& fields) {
    fields.Require<EventTrigger>()
        .Add("horizontalScrollView", &PropogateDragKVT::horizontalScrollView)
        .Add("scrollSnapRect", &PropogateDragKVT::scrollSnapRect)
        .Add("verticalScrollView", &PropogateDragKVT::verticalScrollView);
}

void PropogateDragKVT::OnStart() {
    EventTrigger& trigger = *GetComponent<EventTrigger>();
    trigger.BeginDrag.Add(this, [this](const PointerEvent& event) {
        // A delta of (8, -3) is horizontal. A tie such as (5, 5) counts as vertical.
        isDragHorizontal = glm::abs(event.delta.x) > glm::abs(event.delta.y);
        Forward(&IDragHandler::OnBeginDrag, event);
    });
    trigger.Drag.Add(this, [this](const PointerEvent& event) { Forward(&IDragHandler::OnDrag, event); });
    trigger.EndDrag.Add(this, [this](const PointerEvent& event) { Forward(&IDragHandler::OnEndDrag, event); });
    trigger.InitializePotentialDrag.Add(
        this, [this](const PointerEvent& event) { Forward(&IDragHandler::OnInitializePotentialDrag, event); });
    trigger.Scroll.Add(this, [this](const PointerEvent& event) {
        if (ChosenView()) ChosenView()->OnScroll(event);
    });
}

Ref<ScrollView> PropogateDragKVT::ChosenView() const {
    return isDragHorizontal ? horizontalScrollView : verticalScrollView;
}

void PropogateDragKVT::Forward(DragStep step, const PointerEvent& event) const {
    // The snap rect gets the same steps as the horizontal view, and gets them first. Either may be
    // absent.
    if (isDragHorizontal && scrollSnapRect) std::invoke(step, *scrollSnapRect, event);
    if (ChosenView()) std::invoke(step, *ChosenView(), event);
}

void NestedChildScrollRectKVT::OnCreate() {
    ScrollView::OnCreate();
    // The search starts at the parent object to keep this view, a ScrollView too, from being found
    // as its own parent.
    if (const Ref<SceneObject> parent = Object().Parent()) _parentScroll = parent->GetComponentInParent<ScrollView>();
}

bool NestedChildScrollRectKVT::IsForParent(Vec2 movement) const {
    if (!_parentScroll) return false;
    // A parent that scrolls on both axes, or on neither, takes every drag.
    if (_parentScroll->horizontal == _parentScroll->vertical) return true;
    const Vec2 length = glm::abs(movement);
    // For a horizontal parent, a movement of (6, 2) goes to the parent and (2, 6) stays here. A
    // tie stays here for either kind of parent.
    return _parentScroll->horizontal ? length.x > length.y : length.x < length.y;
}

void NestedChildScrollRectKVT::OnInitializePotentialDrag(const PointerEvent& event) {
    ScrollView::OnInitializePotentialDrag(event);
    if (_parentScroll) _parentScroll->OnInitializePotentialDrag(event);
}

void NestedChildScrollRectKVT::OnBeginDrag(const PointerEvent& event) {
    _draggingParent = IsForParent(event.delta);
    _draggingParent ? _parentScroll->OnBeginDrag(event) : ScrollView::OnBeginDrag(event);
}

void NestedChildScrollRectKVT::OnDrag(const PointerEvent& event) {
    _draggingParent ? _parentScroll->OnDrag(event) : ScrollView::OnDrag(event);
}

void NestedChildScrollRectKVT::OnEndDrag(const PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    // The flag is cleared as it is read, so the parent gets one end for each drag it was given.
    if (std::exchange(_draggingParent, false)) _parentScroll->OnEndDrag(event);
}

}  // namespace NQExtension::inline UI
