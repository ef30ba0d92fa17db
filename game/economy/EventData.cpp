/*
 * Lists the content fields that describe an event's night: the quality it favours, its frame, and
 * the light, sky, fog and decoration that come nested through EnvSettings.
 */
#include "game/economy/EventData.h"

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace {
const Register<EventData, ListEventData> classes;
}

void EnvironmentSettings::Describe(Fields<EnvironmentSettings>& fields) {
    using Self = EnvironmentSettings;
    fields.Add("LightIntensity", &Self::LightIntensity).Add("AmbientColor", &Self::AmbientColor);
    fields.Add("Skybox", &Self::Skybox).Add("UseFog", &Self::UseFog).Add("FogColor", &Self::FogColor);
    fields.Add("EnvGroup", &Self::EnvGroup);
}

void EventData::Describe(Fields<EventData>& fields) {
    using Self = EventData;
    fields.Include<BaseDataKVT>();
    fields.Add("WorkerType", &Self::WorkerType).Add("Frame", &Self::Frame).Add("EnvSettings", &Self::EnvSettings);
}
