#pragma once

#include "foundation/core/BaseDataKVT.h"
#include "foundation/core/ListBaseDataKVT.h"
#include "game/Prelude.h"
#include "game/workers/Rarity.h"

namespace engine {
class Material;
class Sprite;
}  // namespace engine

/// The light and the air of a day or of an event's night.
struct EnvironmentSettings {
    static void Describe(Fields<EnvironmentSettings>& fields);

    float LightIntensity = 1;
    Color AmbientColor;
    Ref<Material> Skybox;
    bool UseFog = false;
    Color FogColor;
    Ref<SceneObject> EnvGroup;  ///< A template of decoration, if any.
};

/// A night that favours one quality.
class EventData : public BaseDataKVT {
public:
    static void Describe(Fields<EventData>& fields);

    WorkerQuality WorkerType = WorkerQuality::Normal;
    Ref<Sprite> Frame;
    EnvironmentSettings EnvSettings;
};

class ListEventData : public ListBaseDataKVT<EventData> {};
