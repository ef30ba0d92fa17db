#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {
class Button;
class Image;
class Label;
class RectTransform;
class ScrollView;
class Sprite;
}  // namespace engine

namespace NQExtension::inline UI {

/// Makes the scroll view of its object snap to whole pages, which are the children of the view's content.
/// Pages count from 0. Its buttons, indicators and label are all optional.
class ScrollSnapRectKVT : public engine::Component, public engine::IDragHandler {
public:
    static void Describe(engine::Fields<ScrollSnapRectKVT>& fields);

    /// Lays the pages out, and shows the starting page.
    void ResetPage();
    /// At once.
    void SetPage(int index);
    void LerpToPage(int index);
    void NextScreen() { LerpToPage(_currentPage + 1); }
    void PreviousScreen() { LerpToPage(_currentPage - 1); }
    /// At once and with its indicator; before there are pages, it becomes the starting page.
    void SetHighPage(int index);
    void GoToPage(int index) { SetHighPage(index); }

    int CurrentPage() const { return _currentPage; }
    int GetNearestPage() const;

    void CheckButtonState(int index);
    void InitPageSelection(int count);
    void SetPageSelection(int index);

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

    static inline engine::Ref<ScrollSnapRectKVT> Ins;  ///< The last one created.
    engine::Event<int> onPageChange;                   ///< At each layout, and as each glide begins.

private:
    int Clamped(int index) const;
    void SetPagePositions();
    void ShowPageNumber(int index);
    void ShowIndicator(int index, engine::Ref<engine::Sprite> sprite);
    void Glide(float seconds);
    engine::Routine IEGlide();

    int startingPage = 0;
    float fastSwipeThresholdTime = 0.3f;   ///< A drag that takes less may flip one page,
    int fastSwipeThresholdDistance = 100;  ///< if it goes farther than this.
    float decelerationRate = 10;
    engine::Ref<engine::Button> prevButton;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Sprite> unselectedPage;
    engine::Ref<engine::Sprite> selectedPage;
    engine::Ref<engine::SceneObject> pageSelectionIcons;
    engine::Ref<engine::Image> pageSelectionPrefab;
    engine::Ref<engine::Label> pageCountText;
    bool unscaledTime = false;
    bool hideTransitionButton = false;  ///< Hides a button that leads nowhere.
    bool autoInit = false;
    bool _showPageSelection = false;

    engine::Ref<engine::ScrollView> _scrollRectComponent;
    engine::Ref<engine::RectTransform> _scrollRectRect;
    engine::Ref<engine::RectTransform> _container;
    bool _horizontal = true;
    int _fastSwipeThresholdMaxLimit = 0;  ///< One page step.
    int _pageCount = 0;
    int _currentPage = 0;
    std::vector<engine::Vec2> _pagePositions;  ///< Of the container.
    bool _lerp = false;
    engine::Vec2 _lerpTo{0};
    bool _dragging = false;
    double _timeStamp = 0;
    engine::Vec2 _startPosition{0};
    int _previousPageSelectionIndex = 0;
    std::vector<engine::Ref<engine::Image>> _pageSelectionImages;
};

}  // namespace NQExtension::inline UI
