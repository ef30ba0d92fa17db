#pragma once

#include <deque>
#include <memory>

#include "engine/render/Picture.h"
#include "foundation/core/Singleton.h"
#include "game/Prelude.h"

namespace engine {
class Camera;
class Label;
class RawImage;
class RenderTexture;
}  // namespace engine

class WorkerDataKVT;

/// Photographs workers' models for the screens, one a frame.
class SnapshotFactoryKVT : public Singleton<SnapshotFactoryKVT> {
public:
    static void Describe(Fields<SnapshotFactoryKVT>& fields);

    /// Clears every pixel whose red, green and blue lie nearer to the background than the threshold.
    static void CutOut(Picture& picture, Color background, float threshold);
    /// Paints the clear pixels that lie within `thickness` rows and columns of a solid one.
    static void Outline(Picture& picture, Color color, int thickness);

    /// The target is blank until its turn comes. This replaces an earlier request for the same target.
    void TakeSnap(Ref<RawImage> target, Ref<WorkerDataKVT> data);

    void OnUpdate() override;

private:
    struct FillTask {
        Ref<engine::RawImage> RawImage;
        Ref<WorkerDataKVT> Data;
    };

    void SetUp() override;
    Picture Photograph(const WorkerDataKVT& data);

    LayerMask snapshotLayer;
    Ref<Camera> snapshotCamera;
    Ref<SceneObject> modelContainer;
    int width = 256;
    int height = 256;
    bool cutout = false;
    Color bgColor;
    float threshold = 0.1f;
    bool outline = false;  ///< Only with `cutout`.
    Color outlineColor = colors::Black;
    int outlineThickness = 5;
    std::shared_ptr<RenderTexture> _renderTexture;
    std::deque<FillTask> tasks;
};

/// A worker's portrait, name and income.
class WorkerInforGroup : public Component {
public:
    static void Describe(Fields<WorkerInforGroup>& fields);
    void SetData(Ref<WorkerDataKVT> data);

private:
    Ref<RawImage> avatarImage;
    Ref<Label> nameText;
    Ref<Label> incomeText;
};
