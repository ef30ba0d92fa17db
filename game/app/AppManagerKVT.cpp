#include "game/app/AppManagerKVT.h"

#include <algorithm>
#include <cctype>

#include "engine/audio/AudioClip.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sprite.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/core/StringExtensionKVT.h"
#include "foundation/gui/RateGUIKVT.h"
#include "game/actors/PlayerKVT.h"
#include "game/app/AppRemoteDatasKVT.h"
#include "game/app/DataManagerKVT.h"
#include "game/app/Game.h"
#include "game/app/GameplayManagerKVT.h"
#include "game/app/NotifyGUIPMR.h"
#include "game/ui/CurrencyGUI.h"
#include "game/ui/GetMoneyGUIPMR.h"
#include "game/ui/PickaxeGUI.h"
#include "game/ui/PlayGUIKVT.h"
#include "game/workers/WorkerDataKVT.h"
#include "game/world/WorldDataKVT.h"
#include "game/world/WorldLoaderKVT.h"
#include "services/ads/AdManager.h"
#include "services/loading/LoadingGUI.h"

namespace {
const Register<AppManagerKVT> classes;
}

std::string ToUpper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

void RarityTags::Describe(Fields<RarityTags>& fields) {
    fields.Add("rarity", &RarityTags::rarity).Add("Tags", &RarityTags::Tags);
}

void AppManagerKVT::Describe(Fields<AppManagerKVT>& fields) {
    using Self = AppManagerKVT;
    fields.Add("bgSound", &Self::bgSound).Add("nightBgSound", &Self::nightBgSound);
    fields.Add("rarityColors", &Self::rarityColors).Add("qualityColors", &Self::qualityColors);
    fields.Add("qualityIcon", &Self::qualityIcon).Add("rarityTags", &Self::rarityTags);
    fields.Add("mergePercents", &Self::mergePercents);
}

void AppManagerKVT::OnStart() {
    RateGUIKVT::OnRate.Add(this, &AppManagerKVT::OnRate);
    const auto loading = OpenScreen<API::LoadingGUI>();
    loading->SetWait([] { return WorldLoaderKVT::Ins()->IsInitialized && GameplayManagerKVT::Ins()->IsInitialized; });
    loading->OnClose({this, &AppManagerKVT::OnLoadingClosed});
    StartRoutine(IEWaitLoadCurrentWorld());
}

void AppManagerKVT::OnUpdate() {
    ShaderGlobals::SetFloat("_GlobalTimeScale", static_cast<float>(Time::RealNow()));
    if (Input::WasPressed(Key::P) && IsInitialized) OpenScreen<PickaxeGUI>();
    if (Input::WasPressed(Key::I) && IsInitialized) OpenScreen<GetMoneyGUIPMR>();
    if (Input::WasPressed(Key::N)) Application::SetTargetFrameRate(40);
}

Routine AppManagerKVT::IEWaitLoadCurrentWorld() {
    co_await Until(DataManagerKVT::HasLoaded);
    WorldLoaderKVT::Ins()->LoadWorld(DataManagerKVT::Ins()->Worlds->GetWorldToPlay());
}

void AppManagerKVT::OnLoadingClosed() {
    AutoSetQualityBasedOnRAM();
    OpenScreen<CurrencyGUI>();
    Play();
    IsInitialized = true;
    Track("complete_load");
}

void AppManagerKVT::AutoSetQualityBasedOnRAM() {
    const DeviceFacts& device = Application::Device();
    Log::Info("Device infor: {0}-ram {1}-processor-count", device.memoryMb, device.cores);
    const bool isWeak = device.memoryMb <= 3072 || device.cores < 5;
    const bool isStrong = device.memoryMb >= 6001 && device.cores >= 7;
    Quality::SetLevel(isStrong ? 1 : 0);
    Application::SetTargetFrameRate(isWeak ? 30 : isStrong ? device.refreshRate : 40);
    Quality::SetLodBias(2);
}

void AppManagerKVT::Play() {
    OpenScreen<PlayGUIKVT>();
    Player()->IsActivated = true;
    Player()->Refocus();
    ChangeMainBGMusic();
}

void AppManagerKVT::FirstPlay() {
    Player()->Object().SetActive(true);
    API::AdManager::Ins()->ActiveBanner(true);
    WorldLoaderKVT::Ins()->LoadWorld(DataManagerKVT::Ins()->Worlds->GetWorldToPlay(), {this, &AppManagerKVT::Play});
}

void AppManagerKVT::ChangeMainBGMusic() { AudioManager::Ins()->ChangeBGMusic(bgSound, false); }

void AppManagerKVT::ChangeDay(bool /*isDay*/) {
    if (!Player()->IsStealing()) ChangeMainBGMusic();
}

void AppManagerKVT::OnRate(int star) { Track("rate_app", {{"star", std::to_string(star)}}); }

bool AppManagerKVT::CanShowInter() const {
    return DataManagerKVT::Ins()->StealCount() >= AppRemoteDatasKVT::Ins()->LevelShowInter;
}

void AppManagerKVT::ShowInter(std::string_view location, Callback<> finish) {
    if (!CanShowInter()) return finish();
    Log::Info("Can Show inter");
    API::AdManager::Ins()->ShowFull(location, std::move(finish));
}

void AppManagerKVT::TrackClickEvent(std::string_view buttonId) {
    Track("click_button", {{"id", std::string(buttonId)}});
}

void AppManagerKVT::ShowNotify(std::string_view content, float time) {
    if (const auto toast = OpenScreen<NotifyGUIPMR>()) toast->SetContent(content, time);
}

std::string AppManagerKVT::AddTag(std::string content, Rarity rarity) const {
    if (const auto entry = std::ranges::find(rarityTags, rarity, &RarityTags::rarity); entry != rarityTags.end()) {
        for (const std::string& tag : entry->Tags) content = StringExtensionKVT::AddTag(content, tag);
    }
    return StringExtensionKVT::GetColorText(content, GetRarityColor(rarity));
}

std::string AppManagerKVT::GetIncome(const WorkerDataKVT& data) const { return GetIncome(data.Income, data.Quality); }

std::string AppManagerKVT::GetIncome(BigNumberKVT income, WorkerQuality quality) const {
    if (quality == WorkerQuality::Rainbow) return ToUpper(fmt::format("<bounce><king>{0}/s</king></bounce>", income));
    return StringExtensionKVT::GetColorText("$" + income.RoundString(1) + "/s", GetQualityColor(quality));
}

float AppManagerKVT::GetMergePercent(WorkerQuality quality) const {
    const auto step = std::ranges::find(mergePercents, quality, &MergeStep::Key);
    return step == mergePercents.end() ? 0 : step->Value;
}

std::optional<AppManagerKVT::MergeStep> AppManagerKVT::GetNextQuality(WorkerQuality quality) const {
    const auto step = std::ranges::find(mergePercents, quality, &MergeStep::Key);
    return mergePercents.end() - step > 1 ? std::optional(step[1]) : std::nullopt;
}
