#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace API {

/// Probes the page of the setting "connectivityProbeUrl" again and again, and shows a popup while no server answers.
/// With no address it sends nothing.
class NoInternetGUIKVT : public engine::Component {
public:
    static void Describe(engine::Fields<NoInternetGUIKVT>& fields);

    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    engine::Routine IEProbe();

    engine::Ref<engine::SceneObject> popup;
    float timeDelay = 1;  ///< Game seconds from sending a probe to looking at it.
    bool isRequesting = false;
    std::string address;
};

}  // namespace API
