#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class Material;

/// The air and the sky of the world: `RenderSettings::Current().fog = true`.
struct RenderSettings {
    static RenderSettings& Current();

    Ref<Material> skybox;                     ///< With none, the background is the fog's colour.
    Color ambientColor{0.62f, 0.68f, 0.84f};  ///< What lights the shade.
    bool fog = false;
    Color fogColor{0.78f, 0.92f, 1};
    float fogStart = 40;
    float fogEnd = 220;
};

/// Lets a scene say its render settings, which become the current ones when it is enabled.
class Atmosphere final : public Component, public RenderSettings {
public:
    static void Describe(Fields<Atmosphere>& fields);
    void OnEnable() override { Current() = *this; }
};

namespace Quality {

/// 0 has blob shadows; 1, as at first, has a shadow map and smooth edges.
int Level();
void SetLevel(int level);

/// Multiplies the distances of every `LodGroup`; 1 at first.
float LodBias();
void SetLodBias(float bias);

}  // namespace Quality

/// Values that all shaders share.
namespace ShaderGlobals {

/// The seconds by which materials and clouds move. Until it is set, they move by real time.
inline constexpr std::string_view Time = "_GlobalTimeScale";

void SetFloat(std::string_view name, float value);
float GetFloat(std::string_view name, float fallback = 0);

}  // namespace ShaderGlobals
}  // namespace engine
