#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// Makes the first collider of its object feel triggers. Once a frame, before the updates, the components of both
/// objects get `OnTriggerEnter` or `OnTriggerExit` with the other's collider; exits come first.
/// Only sensors cost time, however many triggers lie about. A trigger that is disabled is left; a destroyed one
/// is forgotten without an exit.
class TriggerSensor : public Component {
public:
    static void Describe(Fields<TriggerSensor>& fields);

    void OnEnable() override;

    LayerMask layers = LayerMask::All();  ///< Of the triggers it feels.

private:
    friend class TriggerSensors;

    void Sense();

    std::vector<Ref<Collider>> touching;
    std::vector<Ref<Collider>> touchedBefore;
};

}  // namespace engine
