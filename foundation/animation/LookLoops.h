#pragma once

#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "foundation/animation/LoopingAnimKVT.h"

namespace engine {
class Image;
class Renderer;
class SpriteRenderer;
}  // namespace engine

/// Each of these skips what it finds no renderer, image or label for.
namespace NQExtension::inline Animation {

/// Fades a sprite up and down, on real time.
class FadingSpriteRendererKVT : public LoopingAnimKVT {
public:
    static void Describe(engine::Fields<FadingSpriteRendererKVT>& fields);

    void Play() override;
    void Stop() override;

private:
    engine::Ref<engine::SpriteRenderer> mainSR;
    float timeDo = 1;   ///< Up to `fadeFull`,
    float timeDo2 = 1;  ///< and down to `fade`.
    float fadeFull = 1;
    float fade = 0.5f;
    int loop = 0;  ///< How often, at least once; -1 is for ever.
    engine::Tween fading;
};

/// "Loading", "Loading." and so on, on the label of its object and on real time.
class LoadingTextAnimKVT : public LoopingAnimKVT {
public:
    static void Describe(engine::Fields<LoadingTextAnimKVT>& fields);

    void Play() override;
    void Stop() override { StopAllRoutines(); }

private:
    engine::Routine IEPlay();

    std::string prefix = "Loading";
    std::string pattern = ".";
    int loop = 3;  ///< The most times that the pattern is shown.
    float time = 0.5f;
};

/// Takes the sprite renderer of its object, or else its image, through a list of colours, on game time.
class ColoringAnimKVT : public LoopingAnimKVT {
public:
    static void Describe(engine::Fields<ColoringAnimKVT>& fields);

    void Play() override;
    /// Shows the first colour.
    void Stop() override;

    void OnCreate() override;

private:
    engine::Routine IEPlay();
    std::string TweenId() const;

    float timeDo = 0;
    engine::Ease ease = engine::Ease::InOutSine;
    std::vector<engine::Color> colors;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::Image> image;
};

/// Scrolls the texture of its object's renderer, on game time.
class MaterialOffsetAnimKVT : public LoopingAnimKVT {
public:
    static void Describe(engine::Fields<MaterialOffsetAnimKVT>& fields);

    void Play() override { isPlaying = true; }
    void Stop() override { isPlaying = false; }

    void OnCreate() override;
    void OnUpdate() override;

private:
    engine::Vec2 deltaSpeed{0};  ///< Texture sizes a second.
    engine::Ref<engine::Renderer> render;
    bool isPlaying = false;
};

}  // namespace NQExtension::inline Animation
