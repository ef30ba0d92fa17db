#pragma once

#include <optional>

#include "engine/render/Material.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "foundation/core/BaseDataKVT.h"
#include "foundation/core/Singleton.h"
#include "game/Prelude.h"
#include "game/economy/EventData.h"
#include "game/workers/Rarity.h"

namespace engine {
class Label;
class Light;
class SpriteRenderer;
class Texture;
}  // namespace engine

class WorldButtonKVT;

/// Dresses the world for the day or for an event.
class EventEnvironment : public Component {
public:
    static void Describe(Fields<EventEnvironment>& fields);

    void SetSettings(const EnvironmentSettings& settings);
    void ReturnDefault() { SetSettings(defaultSettings); }
    /// In place of the present one; with no template, there is none.
    void CreateEnvGroup(Ref<SceneObject> decoration);
    void DestroyCurrentGroup();

private:
    EnvironmentSettings defaultSettings;
    Ref<Light> _light;
    Ref<SceneObject> currentEnv;
};

/// Shows an object in the nights of one quality.
class EventDecor : public Component {
public:
    static void Describe(Fields<EventDecor>& fields);
    void OnStart() override;

private:
    WorkerQuality quality = WorkerQuality::Normal;
    Ref<SceneObject> main;
};

/// Announces the event and counts down to its start or end. By day, an ad skips the wait.
class EventBoard : public Component {
public:
    static void Describe(Fields<EventBoard>& fields);
    void OnStart() override;

private:
    void ShowEvent(Ref<EventData> event);
    void ShowPhase(bool isDay);
    void ShowTime(float seconds);
    void Skip();

    Ref<Label> timeText;
    Ref<Label> nameText;
    Ref<SpriteRenderer> icon;
    Ref<SpriteRenderer> frame;
    Ref<WorldButtonKVT> skipButton;
    Color timeColor;
    std::optional<int> shownSeconds;
};

/// Fades the sky from one panorama into the next.
class CustomBlenderQ77 : public Singleton<CustomBlenderQ77> {
public:
    static void Describe(Fields<CustomBlenderQ77>& fields);
    void ChangeSkybox(Ref<Texture> texture, float time);

protected:
    void SetUp() override;

private:
    Ref<Material> blendMaterial;
    Ref<Texture> defaultTexture;
    Ease blendEase = Ease::InOutSine;
    Tween blendTween;
    std::shared_ptr<Material> currentMaterial;
    bool isFirst = true;  ///< The first of the material's two panoramas is the one on show.
    float currentBlend = 0;
};

class EnvironmentDataQ77 : public BaseDataKVT {
public:
    static void Describe(Fields<EnvironmentDataQ77>& fields);

    Ref<Texture> SkyboxTexture;
    float LightIntensity = 1;
    Color AmbientColor;
};
