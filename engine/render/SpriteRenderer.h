#pragma once

#include <optional>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Shows a sprite, unlit, centred in its object's XY plane. It reads the right way round when seen along +Z.
class SpriteRenderer final : public Renderer {
public:
    static void Describe(Fields<SpriteRenderer>& fields);

    Ref<engine::Sprite> Sprite() const { return sprite; }
    void SetSprite(Ref<engine::Sprite> value) { sprite = value; }
    Color Tint() const { return tint; }
    void SetTint(Color value) { tint = value; }

    /// Wide and high as it is drawn, in metres.
    Vec2 ShownSize() const;
    bool FacesCamera() const { return faceCamera; }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

private:
    Ref<engine::Sprite> sprite;
    Color tint = colors::White;
    std::optional<Vec2> size;  ///< The box that it is fitted into; without one, 100 of its pixels are a unit.
    bool faceCamera = false;
};

}  // namespace engine
