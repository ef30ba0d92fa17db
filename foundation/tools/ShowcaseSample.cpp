// The class behind Scenes/Samples/Showcase: the least that it takes to use the navigation mesh.

#include "engine/navigation/NavAgent.h"

namespace NQExtension {
namespace {

using namespace engine;

/// Trots after someone, around whatever is in the way.
class SamplePet : public Component {
public:
    static void Describe(Fields<SamplePet>& fields) {
        fields.Require<NavAgent>().Add("followed", &SamplePet::followed);
    }

    void OnUpdate() override { GetComponent<NavAgent>()->SetDestination(followed->Position()); }

private:
    Ref<SceneObject> followed;
};

const Register<SamplePet> classes;

}  // namespace
}  // namespace NQExtension
