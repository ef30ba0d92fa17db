/*
 * Runs arbitrary text through the remote config path as a stored answer, and checks that the fetch
 * still completes. The text goes into the preferences before the client and the manager exist, and
 * the manager is bound to a component that has one field of each type. Ad settings that parse must
 * also survive being written out and read again.
 */
#include "backends/RemoteConfigClient.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/scene/SceneObject.h"
#include "services/ads/AdSettings.h"
#include "services/remoteconfig/RemoteConfigManager.h"
#include "tools/fuzz/Fuzzing.h"

using namespace engine;
using namespace API;

namespace {

struct Tuning : Component, IRemoteTarget {
    std::vector<RemoteValueAttribute> RemoteValues() override {
        return {{"level", &level}, {"speed", &speed}, {"greeting", &greeting}, {"on", &isOn}};
    }

    int level = 2;
    float speed = 1.5f;
    std::string greeting;
    bool isOn = false;
};

}  // namespace

/// The answer of the server, as the last run kept it. It takes the way of a fresh one, with no disk or network.
void Try(std::string_view input) {
    Engine game({.clock = std::make_shared<SimulatedClock>(), .seed = 1});
    Prefs::SetString("remote_config_active", input);
    Provide<IRemoteConfig, backends::RemoteConfigClient>();
    const Ref<SceneObject> host = SceneObject::Create("Host");
    host->AddComponent<RemoteConfigManager>()->Bind(host->AddComponent<Tuning>());
    for (int frame = 0; frame < 5; ++frame) game.Step();
    Require(RemoteConfigManager::HasArrived(), "the fetch completes");

    const std::string pacing = RemoteConfigHelper::GetString(AdManagerConfig{}.RemoteConfigKey);
    // Text that does not parse is no failure, as arbitrary input seldom does.
    if (const auto settings = FromJsonText<AdsRemoteSetting>(pacing)) {
        Require(FromJsonText<AdsRemoteSetting>(ToJsonText(*settings)).has_value(), "the pacing can be stored");
    }
}
