/*
 * Turns a scroll view into a pager that comes to rest on whole pages. `ResetPage` measures the
 * view, places the pages and stores the container position that belongs to each; until it has run,
 * on start or by a call, the page count is 0 and paging moves nothing. The buttons and the end of
 * a drag lead to `LerpToPage`, which sets a target that `Glide` nears frame by frame, while
 * `SetPage` jumps there. Buttons and page number change as a glide begins, but the indicators
 * follow the page nearest to the moving container.
 */
#include "foundation/gui/ScrollSnapRectKVT.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "foundation/core/GameObjectExtensionKVT.h"
#include "foundation/gui/CanvasUIExtension.h"

namespace NQExtension::inline UI {

using namespace engine;

const Register<ScrollSnapRectKVT> classes;

void ScrollSnapRectKVT::Describe(Fields<ScrollSnapRectKVT>& fields) {
    using Self = ScrollSnapRectKVT;
    fields.Require<Image>()
        .Require<ScrollView>()
        .Add("startingPage", &Self::startingPage)
        .Add("fastSwipeThresholdTime", &Self::fastSwipeThresholdTime)
        .Add("fastSwipeThresholdDistance", &Self::fastSwipeThresholdDistance)
        .Add("decelerationRate", &Self::decelerationRate)
        .Add("prevButton", &Self::prevButton)
        .Add("nextButton", &Self::nextButton)
        .Add("unselectedPage", &Self::unselectedPage)
        .Add("selectedPage", &Self::selectedPage)
        .Add("pageSelectionIcons", &Self::pageSelectionIcons)
        .Add("pageSelectionPrefab", &Self::pageSelectionPrefab)
        .Add("pageCountText", &Self::pageCountText)
        .Add("unscaledTime", &Self::unscaledTime)
        .Add("hideTransitionButton", &Self::hideTransitionButton)
        .Add("autoInit", &Self::autoInit)
        .Add("_showPageSelection", &Self::_showPageSelection);
}

void ScrollSnapRectKVT::OnCreate() {
    Ins = this;
    if (nextButton) nextButton->OnClick.Add(this, &ScrollSnapRectKVT::NextScreen);
    if (prevButton) prevButton->OnClick.Add(this, &ScrollSnapRectKVT::PreviousScreen);
}

void ScrollSnapRectKVT::OnStart() {
    if (autoInit) ResetPage();
}

void ScrollSnapRectKVT::OnEnable() {
    if (!unscaledTime) return;
    // A loop left from an earlier enabling has to end first, or two of them would move the
    // container in the same frame. With `unscaledTime` this loop drives `Glide`, and `OnUpdate`
    // stays out of it.
    StopAllRoutines();
    StartRoutine(IEGlide());
}

void ScrollSnapRectKVT::OnUpdate() {
    if (!unscaledTime) Glide(Time::Delta());
}

void ScrollSnapRectKVT::ResetPage() {
    _scrollRectComponent = GetComponent<ScrollView>();
    _scrollRectRect = GetComponent<RectTransform>();
    _container = _scrollRectComponent->content;
    _pageCount = static_cast<int>(_container->Object().Children().size());
    ShowPageNumber(Clamped(startingPage));

    const bool isConfusing = _scrollRectComponent->horizontal == _scrollRectComponent->vertical;
    if (isConfusing) Log::Warning("Confusing setting of horizontal/vertical direction. Default set to horizontal.");
    _horizontal = isConfusing || _scrollRectComponent->horizontal;

    // A glide under way would still aim at a position of the old layout.
    _lerp = false;
    SetPagePositions();
    SetPage(startingPage);
    if (_showPageSelection) InitPageSelection(_pageCount);
    // Comes after `InitPageSelection`, which lights indicator 0; from there the highlight moves to
    // the starting page.
    SetHighPage(startingPage);
    onPageChange.Raise(startingPage);
}

void ScrollSnapRectKVT::SetPagePositions() {
    constexpr int HorizontalGap = 20;
    const Int2 view(_scrollRectRect->Size());
    // The step is also the upper limit for a swipe. For three pages in a view 400 wide it is 420,
    // the length 1260 and the middle 630, so the pages stand at -420, 0 and 420.
    const int step = _fastSwipeThresholdMaxLimit = _horizontal ? view.x + HorizontalGap : view.y;
    const int length = step * _pageCount;
    const int middle = length / 2;
    const Vec2 onward = _horizontal ? Vec2(1, 0) : Vec2(0, -1);
    _container->SetSizeDelta(glm::abs(onward) * static_cast<float>(length));
    _container->SetAnchoredPosition(glm::abs(onward) * static_cast<float>(middle));

    _pagePositions.clear();
    int offset = step / 2 - middle;
    for (SceneObject* page : _container->Object().Children()) {
        const Vec2 position = onward * static_cast<float>(offset);
        GameObjectExtensionKVT::AddUniqueComponent<RectTransform>(page)->SetAnchoredPosition(position);
        // The container moves against the page: the one at 420 is reached with the container at
        // -420.
        _pagePositions.push_back(-position);
        offset += step;
    }
}

// The lower bound is applied last, so that without pages, when the upper one is -1, the result is
// 0 and not a negative index.
int ScrollSnapRectKVT::Clamped(int index) const { return std::max(0, std::min(index, _pageCount - 1)); }

void ScrollSnapRectKVT::SetPage(int index) {
    // Done even without pages: index 0 is then neither above 0 nor below -1, which turns both
    // buttons off.
    CheckButtonState(Clamped(index));
    if (_pageCount == 0) return;
    _currentPage = Clamped(index);
    _container->SetAnchoredPosition(_pagePositions[_currentPage]);
}

void ScrollSnapRectKVT::LerpToPage(int index) {
    CheckButtonState(Clamped(index));
    if (_pageCount == 0) return;
    // Clamping lets callers step past either end: `NextScreen` on the last page just glides back
    // to that page.
    _currentPage = Clamped(index);
    _lerpTo = _pagePositions[_currentPage];
    _lerp = true;
    ShowPageNumber(_currentPage);
    onPageChange.Raise(_currentPage);
}

void ScrollSnapRectKVT::SetHighPage(int index) {
    if (_pageCount == 0) {
        startingPage = index;
        return;
    }
    SetPage(index);
    SetPageSelection(_currentPage);
}

int ScrollSnapRectKVT::GetNearestPage() const {
    if (_pageCount == 0) return _currentPage;
    const auto distance = [now = _container->AnchoredPosition()](Vec2 page) { return SqrLength(page - now); };
    // Of two pages equally near, the one with the lower index wins.
    return static_cast<int>(std::ranges::min_element(_pagePositions, {}, distance) - _pagePositions.begin());
}

void ScrollSnapRectKVT::ShowPageNumber(int index) {
    // The smaller of the two makes an empty view read "0/0" instead of "1/0".
    if (pageCountText) pageCountText->SetText(fmt::format("{0}/{1}", std::min(index + 1, _pageCount), _pageCount));
}

void ScrollSnapRectKVT::CheckButtonState(int index) {
    const auto offer = [this](Ref<Button> button, bool isUsable) {
        if (!button) return;
        button->SetInteractable(isUsable);
        if (hideTransitionButton) button->Object().SetActive(isUsable);
    };
    offer(prevButton, index > 0);
    offer(nextButton, index < _pageCount - 1);
}

void ScrollSnapRectKVT::InitPageSelection(int count) {
    Log::Info("Init page selection: {}", count - std::ssize(_pageSelectionImages));
    // Indicators from earlier calls are used again, and only the shortfall is created. With five
    // at hand and three pages, none is added and the last two are hidden.
    while (pageSelectionPrefab && std::ssize(_pageSelectionImages) < count) {
        _pageSelectionImages.push_back(Instantiate(pageSelectionPrefab, {.parent = pageSelectionIcons}));
    }
    _previousPageSelectionIndex = 0;
    for (int i = 0; i < std::ssize(_pageSelectionImages); ++i) {
        _pageSelectionImages[i]->Object().SetActive(i < count);
        ShowIndicator(i, i == 0 ? selectedPage : unselectedPage);
    }
}

void ScrollSnapRectKVT::SetPageSelection(int index) {
    if (!_showPageSelection || index == _previousPageSelectionIndex) return;
    // The exchange stores the new index and hands back the old one, so just two indicators change.
    ShowIndicator(std::exchange(_previousPageSelectionIndex, index), unselectedPage);
    ShowIndicator(index, selectedPage);
}

void ScrollSnapRectKVT::ShowIndicator(int index, Ref<Sprite> sprite) {
    // Without a prefab there may be no indicators, and then this does nothing.
    if (index >= 0 && index < std::ssize(_pageSelectionImages)) {
        CanvasUIExtension::SetSprite(_pageSelectionImages[index], sprite);
    }
}

// Ending the glide keeps `Glide` from pulling the container away during the drag.
void ScrollSnapRectKVT::OnBeginDrag(const PointerEvent&) { _lerp = _dragging = false; }

void ScrollSnapRectKVT::OnDrag(const PointerEvent&) {
    if (_pageCount == 0) return;
    // The first call of a drag only notes the time and place it starts from; later ones move the
    // highlight.
    if (std::exchange(_dragging, true)) return SetPageSelection(GetNearestPage());
    _timeStamp = Time::RealNow();
    _startPosition = _container->AnchoredPosition();
}

void ScrollSnapRectKVT::OnEndDrag(const PointerEvent&) {
    if (_pageCount == 0) return;
    const Vec2 moved = _container->AnchoredPosition() - _startPosition;
    // Positive means towards later pages, for which the container moves left or up.
    const float onward = _horizontal ? -moved.x : moved.y;
    // With a step of 420 and the default thresholds, 150 onward in 0.2 seconds flips to the next
    // page, though the current one is still nearest. A slower drag, or one of 420 and more, goes
    // to the nearest page.
    const bool isFlip = Time::RealNow() - _timeStamp < fastSwipeThresholdTime &&
                        glm::abs(onward) > static_cast<float>(fastSwipeThresholdDistance) &&
                        glm::abs(onward) < static_cast<float>(_fastSwipeThresholdMaxLimit);
    LerpToPage(isFlip ? _currentPage + (onward > 0 ? 1 : -1) : GetNearestPage());
    _dragging = false;
}

void ScrollSnapRectKVT::Glide(float seconds) {
    if (!_lerp) return;
    // Covers a share of the distance that remains, so the glide slows as it nears: a rate of 10
    // and a frame of 0.02 seconds make a fifth. The clamp keeps a long frame from overshooting.
    const Vec2 position = Lerp(_container->AnchoredPosition(), _lerpTo, Clamp01(decelerationRate * seconds));
    // Such steps would hardly ever arrive exactly. Within half a unit, 0.25 when squared, the
    // container is put right on the target and the glide ends.
    _lerp = SqrLength(position - _lerpTo) >= 0.25f;
    _container->SetAnchoredPosition(_lerp ? position : _lerpTo);
    if (!_lerp) _scrollRectComponent->velocity = {};
    SetPageSelection(GetNearestPage());
}

Routine ScrollSnapRectKVT::IEGlide() {
    while (true) {
        co_await EndOfFrame();
        Glide(Time::RealDelta());
    }
}

}  // namespace NQExtension::inline UI
