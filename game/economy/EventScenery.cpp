/*
 * Makes the scene and the event board follow the cycle of day and night. DayTimeManager hands a
 * night's settings to EventEnvironment, which writes them into the current render settings and
 * swaps the decoration. EventDecor and EventBoard instead listen to that manager's events, and the
 * board's skip button reaches back to end the day after a rewarded ad. CustomBlenderQ77 is a
 * separate way to change the sky, blending between two textures in its own material.
 */
#include "game/economy/EventScenery.h"

#include <string>

#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "foundation/core/ColorExtensionKVT.h"
#include "foundation/core/DateTimeExtensionKVT.h"
#include "foundation/core/StringExtensionKVT.h"
#include "foundation/core/TransformExtensionKVT.h"
#include "game/app/AppManagerKVT.h"
#include "game/economy/DayTimeManager.h"
#include "game/ui/WorldButtons.h"
#include "services/ads/AdManager.h"

namespace {
const Register<EventEnvironment, EventDecor, EventBoard, CustomBlenderQ77, EnvironmentDataQ77> classes;
}

void EventEnvironment::Describe(Fields<EventEnvironment>& fields) {
    fields.Add("defaultSettings", &EventEnvironment::defaultSettings).Add("_light", &EventEnvironment::_light);
}

void EventEnvironment::SetSettings(const EnvironmentSettings& settings) {
    Log::Info("Set setting");
    RenderSettings& air = RenderSettings::Current();
    air.skybox = settings.Skybox;
    air.fog = settings.UseFog;
    air.fogColor = settings.FogColor;
    air.ambientColor = settings.AmbientColor;
    _light->intensity = settings.LightIntensity;
    CreateEnvGroup(settings.EnvGroup);
}

void EventEnvironment::CreateEnvGroup(Ref<SceneObject> decoration) {
    // The old group goes even when the new settings bring none, so no decoration outlives its
    // settings.
    DestroyCurrentGroup();
    if (!decoration) return;
    currentEnv = Instantiate(decoration, {.parent = Object()});
    TransformExtensionKVT::ResetLocalSize(currentEnv);
}

void EventEnvironment::DestroyCurrentGroup() {
    // Empties the field before destroying, so a second call finds nothing to destroy.
    if (const auto group = std::exchange(currentEnv, {})) group->Destroy();
}

void EventDecor::Describe(Fields<EventDecor>& fields) {
    fields.Add("quality", &EventDecor::quality).Add("main", &EventDecor::main);
}

void EventDecor::OnStart() {
    main->SetActive(false);
    DayTimeManager::OnChangeCycle.Add(this, [this](bool isDay) {
        Log::Info("Change cycle");
        // The event is read as the phase changes, so the decoration shows only in a night whose
        // event favours its quality, and is hidden as a day begins.
        main->SetActive(!isDay && DayTimeManager::Ins()->CurrentEvent->WorkerType == quality);
    });
}

void EventBoard::Describe(Fields<EventBoard>& fields) {
    using Self = EventBoard;
    fields.Add("timeText", &Self::timeText).Add("nameText", &Self::nameText).Add("icon", &Self::icon);
    fields.Add("frame", &Self::frame).Add("skipButton", &Self::skipButton);
}

void EventBoard::OnStart() {
    // The events report only changes, so the present state is drawn by hand first. CurrentEvent
    // must be set by then, as ShowEvent reads it at once.
    ShowEvent(DayTimeManager::Ins()->CurrentEvent);
    ShowPhase(DayTimeManager::Ins()->IsDay());
    skipButton->OnClickEvent.Add(this, &EventBoard::Skip);
    DayTimeManager::OnUpdateCycleTime.Add(this, &EventBoard::ShowTime);
    DayTimeManager::OnChangeEvent.Add(this, &EventBoard::ShowEvent);
    DayTimeManager::OnChangeCycle.Add(this, &EventBoard::ShowPhase);
}

void EventBoard::ShowEvent(Ref<EventData> event) {
    frame->SetSprite(event->Frame);
    icon->SetSprite(event->Avatar);
    nameText->SetText(event->Name);
    nameText->SetTint(colors::White);
    timeColor = ColorExtensionKVT::GetOppositeColor(AppManagerKVT::Ins()->GetQualityColor(event->WorkerType));
}

void EventBoard::ShowPhase(bool isDay) {
    skipButton->Object().SetActive(isDay);
    // Forces a redraw, since the words before the time change even if the whole second does not.
    shownSeconds.reset();
}

void EventBoard::ShowTime(float seconds) {
    const auto whole = static_cast<int>(seconds);
    // Called each frame but redraws once a second: 59.9 and 59.2 both give 59, and the later one
    // is dropped.
    if (std::exchange(shownSeconds, whole) == whole) return;
    const std::string time = StringExtensionKVT::GetColorText(DateTimeExtensionKVT::ToMinuteFormat(whole), timeColor);
    timeText->SetText((DayTimeManager::Ins()->IsDay() ? "Start in: " : "End in: ") + time);
}

void EventBoard::Skip() {
    API::AdManager::Ins()->ShowRewardedVideo("start_event", {DayTimeManager::Ins(), &DayTimeManager::EndCycle});
}

void CustomBlenderQ77::Describe(Fields<CustomBlenderQ77>& fields) {
    using Self = CustomBlenderQ77;
    fields.Add("blendMaterial", &Self::blendMaterial).Add("defaultTexture", &Self::defaultTexture);
    fields.Add("blendEase", &Self::blendEase);
}

void CustomBlenderQ77::SetUp() {
    // A copy, so that blending leaves the shared blendMaterial unchanged.
    currentMaterial = blendMaterial->Copy();
    currentMaterial->SetTexture("_Tex", defaultTexture);
    Log::Info("Custom blender");
}

void CustomBlenderQ77::ChangeSkybox(Ref<Texture> texture, float time) {
    // Set on each change, because EventEnvironment::SetSettings writes the same skybox setting.
    RenderSettings::Current().skybox = currentMaterial.get();
    // The two slots take turns: one call fills _Tex2 and blends to 1, the next fills _Tex and
    // blends back to 0. The old tween is killed so that two do not write currentBlend at once, and
    // the new one starts from that value, so a change made at 0.4 goes on from 0.4. The rotation
    // is 180 at a blend of 0.5, and its full turn brings 0 and 1 to the same angle.
    currentMaterial->SetTexture(isFirst ? "_Tex2" : "_Tex", texture);
    blendTween.Kill();
    blendTween = tween::Value(this, currentBlend, isFirst ? 1 : 0, time, [this](float blend) {
        currentBlend = blend;
        currentMaterial->SetFloat("_BlendCubemaps", blend);
        currentMaterial->SetFloat("_Rotation", blend * 360);
    });
    blendTween.SetEase(blendEase);
    isFirst = !isFirst;
}

void EnvironmentDataQ77::Describe(Fields<EnvironmentDataQ77>& fields) {
    using Self = EnvironmentDataQ77;
    fields.Include<BaseDataKVT>();
    fields.Add("SkyboxTexture", &Self::SkyboxTexture).Add("LightIntensity", &Self::LightIntensity);
    fields.Add("AmbientColor", &Self::AmbientColor);
}
