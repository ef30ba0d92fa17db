#include "controller/Platforms.h"

#include "controller/SimpleCharacterControllerKVT.h"
#include "foundation/animation/SingleAnimationKVT.h"

using namespace engine;

namespace SimpleCharacter {
namespace {
const Register<MovingZonePKVT, Spring> classes;
}

void MovingZonePKVT::OnCharacterEnter(CapsuleMover& character) { character.Object().SetParent(Object()); }

void MovingZonePKVT::OnCharacterExit(CapsuleMover& character) {
    character.GetComponent<SimpleCharacterControllerKVT>()->BackToRoot();
}

void Spring::Describe(Fields<Spring>& fields) { fields.Add("force", &Spring::force); }

void Spring::OnStart() { anim = GetComponent<NQExtension::SpringAnimationKVT>(); }

void Spring::Launch(SimpleCharacterControllerKVT& player) {
    // One that it has launched is still within reach of the probe for a frame or two on the way up.
    if (player.fallVelocity > 0) return;
    player.Jump(force);
    if (anim) anim->Play();
}

}  // namespace SimpleCharacter
