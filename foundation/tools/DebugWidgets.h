#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace NQExtension {

/// Shows how many frames each second of game time had.
class FpsLoggerKVT : public engine::Component {
public:
    static void Describe(engine::Fields<FpsLoggerKVT>& fields);

    void OnUpdate() override;

    bool showFps = false;

private:
    engine::Ref<engine::Label> fpsText;
    engine::Color goodFpsColor = engine::colors::Green;
    engine::Color badFpsColor = engine::colors::Red;
    int goodFps = 55;
    int fpsCount = 0;
    double nextTime = 0;
};

/// With U held, 1 hides the canvas group of its object and 2 shows it.
class ToggleAlphaGroupKVT : public engine::Component {
public:
    static void Describe(engine::Fields<ToggleAlphaGroupKVT>& fields);

    void OnUpdate() override;
};

/// Marks its place with a sphere among the debug lines.
class GizmosDrawRKVT : public engine::Component {
public:
    static void Describe(engine::Fields<GizmosDrawRKVT>& fields);

    void OnDrawGizmos() override;

    bool isSelected = false;  ///< Adds the second sphere.

private:
    float size = 1;
    float selectedSize = 1;
    engine::Color gizmosColor;
    engine::Color selectedGizmosColor;
    bool useWireSphere = false;
};

}  // namespace NQExtension
