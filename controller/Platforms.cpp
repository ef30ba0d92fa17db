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
    player.Jump(force);
    if (anim) anim->Play();
}

}  // namespace SimpleCharacter
