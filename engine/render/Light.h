#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

/// The sun or the moon, which shines along its object's forward axis. Only the last enabled one counts.
class Light final : public Component {
public:
    static void Describe(Fields<Light>& fields);

    Color Tint() const { return tint; }

    void OnEnable() override;
    void OnDisable() override;

    float intensity = 1;
    float shadowDistance = 45;  ///< How far ahead of the camera shadows reach; 0 for none.

private:
    Color tint{1, 0.9f, 0.68f};
};

}  // namespace engine
