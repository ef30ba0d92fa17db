#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Renderer;

/// Shows the first of its levels whose distance reaches the camera, and nothing beyond the last.
/// While it is disabled, it shows the first level.
class LodGroup final : public Component {
public:
    struct Level {
        static void Describe(Fields<Level>& fields);

        float distance = 0;  ///< Multiplied by `Quality::LodBias`.
        std::vector<Ref<Renderer>> renderers;
    };

    static void Describe(Fields<LodGroup>& fields);

    void ShowLevelFor(Vec3 cameraPosition);

    void OnCreate() override { Show(0); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(std::size_t level);

    std::vector<Level> levels;
};

}  // namespace engine
