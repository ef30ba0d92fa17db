/*
 * Casts a ray from `graphic` on each update and keeps whether it hit, and the normal there, for
 * the ladder mover to read.
 */
#include "controller/LadderCheckKVT.h"

#include "controller/SimpleCharacterControllerKVT.h"

using namespace engine;

namespace SimpleCharacter {
namespace {
const Register<LadderCheckKVT> classes;
}

void LadderCheckKVT::Describe(Fields<LadderCheckKVT>& fields) {
    fields.Add("config", &LadderCheckKVT::config).Add("graphic", &LadderCheckKVT::graphic);
}

void LadderCheckKVT::OnStart() { controller = GetComponent<SimpleCharacterControllerKVT>(); }

void LadderCheckKVT::OnUpdate() {
    const CastResultData& ray = CastExtensionKVT::RayCast(*graphic, config);
    IsClimbingLadder = ray.IsHit;
    // A miss keeps the old normal, so read it only together with `IsClimbingLadder`.
    if (ray.IsHit) ladderNormal = ray.Hit.normal;
}

void LadderCheckKVT::OnDrawGizmos() { CastExtensionKVT::DrawRay(*graphic, config); }

}  // namespace SimpleCharacter
