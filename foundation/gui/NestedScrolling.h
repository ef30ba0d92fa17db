#pragma once

#include "engine/ui/ScrollView.h"

namespace NQExtension::inline UI {

class ScrollSnapRectKVT;

/// Sends each drag on its object to one of two scroll views, by the direction in which it begins.
class PropogateDragKVT : public engine::Component {
public:
    static void Describe(engine::Fields<PropogateDragKVT>& fields);

    void SetHorizontalScroll(engine::Ref<engine::ScrollView> view) { horizontalScrollView = view; }
    void SetVerticalScroll(engine::Ref<engine::ScrollView> view) { verticalScrollView = view; }

    void OnStart() override;

private:
    using DragStep = void (engine::IDragHandler::*)(const engine::PointerEvent&);

    engine::Ref<engine::ScrollView> ChosenView() const;
    void Forward(DragStep step, const engine::PointerEvent& event) const;

    engine::Ref<engine::ScrollView> horizontalScrollView;
    engine::Ref<ScrollSnapRectKVT> scrollSnapRect;  ///< Optional; it goes with the horizontal view.
    engine::Ref<engine::ScrollView> verticalScrollView;
    bool isDragHorizontal = false;
};

/// A scroll view inside another, which gets the drags that begin along its axis.
class NestedChildScrollRectKVT : public engine::ScrollView {
public:
    void OnCreate() override;
    void OnInitializePotentialDrag(const engine::PointerEvent& event) override;
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

private:
    bool IsForParent(engine::Vec2 movement) const;

    engine::Ref<engine::ScrollView> _parentScroll;
    bool _draggingParent = false;
};

}  // namespace NQExtension::inline UI
