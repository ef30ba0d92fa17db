#include "controller/Platforms.h"

#include <utility>

#include "controller/SimpleCharacterControllerKVT.h"
#include "foundation/animation/SingleAnimationKVT.h"

using namespace engine;

namespace SimpleCharacter {
namespace {
const Register<MovingZonePKVT, Spring> classes;
}

void MovingZonePKVT::OnCharacterEnter(CapsuleMover& character) {
    character.Object().SetParent(Object());
    riders.emplace_back(character.Object());
}

void MovingZonePKVT::OnCharacterExit(CapsuleMover& character) {
    std::erase(riders, Ref<SceneObject>(character.Object()));
    character.GetComponent<SimpleCharacterControllerKVT>()->BackToRoot();
}

void MovingZonePKVT::OnDisable() {
    // Else they would go with it.
    for (const Ref<SceneObject>& rider : std::exchange(riders, {})) {
        if (!rider || rider->Parent() != &Object()) continue;
        if (const auto controller = rider->GetComponent<SimpleCharacterControllerKVT>()) controller->BackToRoot();
    }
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
