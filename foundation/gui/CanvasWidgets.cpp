/*
 * Three components that fit canvas rectangles to the screen or to another image. The canvas match
 * is chosen once on creation, while the safe area and the fill edge are followed on every update.
 */
#include "foundation/gui/CanvasWidgets.h"

#include "engine/core/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace NQExtension::inline UI {

using namespace engine;

const Register<AutoMatchCanvasKVT, UpdateCanvasSafeSizeKVT, ImageFillFollowKVT> classes;

void AutoMatchCanvasKVT::Describe(Fields<AutoMatchCanvasKVT>& fields) {
    fields.Require<CanvasScaler>()
        .Add("defaultWidth", &AutoMatchCanvasKVT::defaultWidth)
        .Add("defaultHeight", &AutoMatchCanvasKVT::defaultHeight);
}

void AutoMatchCanvasKVT::OnCreate() {
    const Vec2 screen(Screen::Size());
    // The default reference ratio is 0.5625: a screen of 1536 by 2048 has 0.75 and matches the
    // height (1), one of 1080 by 2400 has 0.45 and matches the width (0).
    GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(defaultWidth / defaultHeight < screen.x / screen.y ? 1 : 0);
}

void UpdateCanvasSafeSizeKVT::Describe(Fields<UpdateCanvasSafeSizeKVT>& fields) { fields.Require<RectTransform>(); }

void UpdateCanvasSafeSizeKVT::OnCreate() {
    Panel = GetComponent<RectTransform>();
    Refresh();
}

void UpdateCanvasSafeSizeKVT::Refresh() {
    const Vec2 screen(Screen::Size());
    // Both are compared because the anchors are fractions of the screen: a safe top at 1900 gives
    // 0.95 on a height of 2000, but less on a taller one.
    if (Screen::SafeArea() == LastSafeArea && screen == lastScreenSize) return;
    LastSafeArea = Screen::SafeArea();
    lastScreenSize = screen;
    Panel->SetAnchors(LastSafeArea.min / screen, LastSafeArea.Max() / screen);
}

void ImageFillFollowKVT::Describe(Fields<ImageFillFollowKVT>& fields) {
    fields.Require<RectTransform>().Add("followImage", &ImageFillFollowKVT::followImage);
}

void ImageFillFollowKVT::OnCreate() {
    rect = GetComponent<RectTransform>();
    imageRect = followImage->Rectangle();
}

void ImageFillFollowKVT::OnUpdate() {
    // With an image 200 wide, a fill of 0.75 gives x 50, and a fill of 0 gives -100, the left
    // edge.
    rect->SetAnchoredPosition({imageRect->Size().x * (followImage->FillAmount() - 0.5f), 0});
}

}  // namespace NQExtension::inline UI
