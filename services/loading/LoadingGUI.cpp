/*
 * Runs the loading bar and decides when the screen may go. Open starts a slow fill and, beside it,
 * IEHurry, which swaps in a short fill once CheckEnd holds. Whichever fill completes starts IEEnd,
 * which waits for the game's condition, brings back the banner and the world, and closes.
 */
#include "services/loading/LoadingGUI.h"

#include "engine/render/Drawing.h"
#include "engine/ui/Image.h"
#include "services/ads/AdManager.h"
#include "services/remoteconfig/RemoteConfigManager.h"

using namespace engine;

namespace API {
namespace {

const Register<LoadingGUI, LoadAOAGUI, LoadWorldGUIPMRKVT> classes;

}  // namespace

void LoadingGUI::Describe(Fields<LoadingGUI>& fields) {
    fields.Include<BaseGUI>().Add("loadImage", &LoadingGUI::loadImage);
    fields.Add("endLoadTime", &LoadingGUI::endLoadTime).Add("waitFirebase", &LoadingGUI::waitFirebase);
}

void LoadingGUI::Open() {
    BaseGUI::Open();
    // Opaque from its first frame: what lies beneath it need not be drawn until it starts to fade.
    Use<Drawing>().SetWorldCovered(true);
    loadImage->SetFillAmount(0);
    // One second longer than the ad's loading window: the default 13 gives a bar of 14 seconds.
    const float longest = AdManager::Ins()->RemoteSettings.MaxTimeLoadAOAInStart + 1;
    Log::Info("Load in {0}s.", longest);
    AdManager::Ins()->ActiveBanner(false);
    FillIn(longest);
    // Comes after the slow fill, so that if CheckEnd already holds, the short fill replaces the
    // long one and not the reverse.
    StartRoutine(IEHurry());
}

// Has to be called before the bar is full, because IEEnd looks at needWait once, when it starts.
LoadingGUI& LoadingGUI::SetWait(std::function<bool()> wait) {
    needWait = true;
    Wait = std::move(wait);
    return *this;
}

bool LoadingGUI::CheckEnd() const {
    return AdManager::Ins()->IsAOAShowed() && (!waitFirebase || RemoteConfigManager::HasArrived());
}

void LoadingGUI::FillIn(float realSeconds) {
    // The earlier fill must stop, or two would drive the bar and each could start IEEnd.
    loadTween.Kill();
    loadTween = tween::To(this, loadImage, &Image::FillAmount, &Image::SetFillAmount, 1.0f, realSeconds);
    loadTween.SetEase(Ease::Linear).SetRealTime().OnComplete([this] {
        loadEnded = true;
        StartRoutine(IEEnd());
    });
}

Routine LoadingGUI::IEHurry() {
    co_await Until([this] { return CheckEnd(); });
    // After a completed slow fill IEEnd is already running, and another fill would start it again.
    if (!loadEnded) FillIn(endLoadTime);
}

Routine LoadingGUI::IEEnd() {
    if (needWait) co_await Until(Wait);
    AdManager::Ins()->ActiveBanner(true);
    Use<Drawing>().SetWorldCovered(false);
    Close();
}

}  // namespace API
