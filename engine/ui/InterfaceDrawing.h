#pragma once

#include <vector>

#include "engine/render/Drawing.h"
#include "engine/ui/Painter.h"

namespace engine {

class Canvas;
class Interface;
class Label;
class SceneObject;
struct Surroundings;

/// Draws the overlay canvases over the picture, and the other canvases and the free labels into the world.
class InterfaceDrawing final : public Instance {
public:
    explicit InterfaceDrawing(const Interface& interface);

private:
    /// A canvas or a free label that a view is to draw.
    struct Sign final : Transparent {
        void DrawTransparent(const View& view) override;

        InterfaceDrawing* drawing = nullptr;
        const Canvas* canvas = nullptr;
        const Label* label = nullptr;
        float alpha = 1;
        bool billboard = false;
    };

    /// How a whole tree is seen.
    struct Viewing {
        Mat4 turn;  ///< Applied to the world poses.
        float pixelsPerWorldUnit = 1;
        bool isInWorld = false;
    };

    void DrawOverlay();
    void Collect(const View& view, TransparentQueue* queue);
    void CollectCanvas(const View& view, const Canvas& canvas);
    void CollectLabel(const View& view, const Label& label);
    Sign& AddSign(float alpha, bool billboard);

    void PaintTree(const SceneObject& object, const Surroundings& around, const Viewing& viewing);
    void EnterSpace(const SceneObject& object, const Surroundings& around, const Viewing& viewing);

    const Interface& interface;
    Painter painter;
    std::vector<Sign> signs;
};

}  // namespace engine
