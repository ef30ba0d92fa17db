#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace NQExtension::inline UI {

/// When it is created, has its canvas scaler match the height of a screen wider than the reference, else the width.
class AutoMatchCanvasKVT : public engine::Component {
public:
    static void Describe(engine::Fields<AutoMatchCanvasKVT>& fields);

    void OnCreate() override;

private:
    float defaultWidth = 720;
    float defaultHeight = 1280;
};

/// Keeps its rectangle, whose parent fills the screen, on the safe area.
class UpdateCanvasSafeSizeKVT : public engine::Component {
public:
    static void Describe(engine::Fields<UpdateCanvasSafeSizeKVT>& fields);

    void OnCreate() override;
    void OnUpdate() override { Refresh(); }

private:
    void Refresh();

    engine::Ref<engine::RectTransform> Panel;
    engine::Rect LastSafeArea;
    engine::Vec2 lastScreenSize{0};
};

/// Rides the edge of a filled image, on whose centre it is anchored.
class ImageFillFollowKVT : public engine::Component {
public:
    static void Describe(engine::Fields<ImageFillFollowKVT>& fields);

    void OnCreate() override;
    void OnUpdate() override;

private:
    engine::Ref<engine::Image> followImage;
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::RectTransform> imageRect;
};

}  // namespace NQExtension::inline UI
