#pragma once

#include <utility>

#include "engine/content/Fields.h"
#include "engine/core/Color.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

namespace SimpleCharacter {

/// A probe, measured along the axes of the object it is cast from.
struct CastConfig {
    static void Describe(engine::Fields<CastConfig>& fields);

    engine::Vec3 Direction() const { return engine::FromEuler(Angle) * engine::axis::Forward; }
    engine::Triggers TriggerInteraction() const {
        return IgnoreTrigger ? engine::Triggers::Ignore : engine::Triggers::Include;
    }

    engine::LayerMask Layer;
    bool IgnoreTrigger = false;
    float Distance = 1;
    engine::Vec3 StartOffset{0};
    engine::Vec3 Angle{0};  ///< Euler angles that turn forward into its direction: (90, 0, 0) is down.
    engine::Color GizmosColor;
};

struct SphereCastConfig : CastConfig {
    static void Describe(engine::Fields<SphereCastConfig>& fields);

    float Radius = 1;
};

struct BoxCastConfig : CastConfig {
    static void Describe(engine::Fields<BoxCastConfig>& fields);

    engine::Vec3 BoxSize{1};
};

struct CastResultData {
    engine::CastHit Hit;  ///< Has no collider after a miss.
    bool IsHit = false;
};

/// All casts share one result, which the next of them overwrites.
namespace CastExtensionKVT {

const CastResultData& RayCast(const engine::SceneObject& target, const CastConfig& config);
const CastResultData& SphereCast(const engine::SceneObject& target, const SphereCastConfig& config);
const CastResultData& BoxCast(const engine::SceneObject& target, const BoxCastConfig& config);
/// Along a direction in the world, which the box then faces.
const CastResultData& BoxCast(const engine::SceneObject& target, engine::Vec3 direction, const BoxCastConfig& config);

/// The object's scale plays no part.
engine::Vec3 GetStartPoint(const engine::SceneObject& target, engine::Vec3 offset);
/// Its start and its end.
std::pair<engine::Vec3, engine::Vec3> GetLine(const engine::SceneObject& target, const CastConfig& config);

/// For `OnDrawGizmos`.
void DrawRay(const engine::SceneObject& target, const CastConfig& config);
void DrawSphere(const engine::SceneObject& target, const SphereCastConfig& config);
void DrawBoxCast(const engine::SceneObject& target, const BoxCastConfig& config);

}  // namespace CastExtensionKVT
}  // namespace SimpleCharacter
