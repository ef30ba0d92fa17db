/*
 * Counts the requests for a rating, opens the popup at the first and the fifth of them unless the
 * player has rated, and opens the store page.
 */
#include "engine/core/Settings.h"
#include "engine/platform/Device.h"
#include "foundation/core/GameExtensionsKVT.h"
#include "foundation/core/PlayerDatas.h"
#include "foundation/gui/GUIControllerKVT.h"
#include "foundation/gui/RateGUIKVT.h"

namespace NQExtension::GameExtensionsKVT {

using namespace engine;

void CheckRateApp(Callback<> finish) {
    // Counted before the test, so a stored count of 0 becomes 1 and the very first request can
    // already ask.
    PlayerDatas::SetRateCount(PlayerDatas::RateCount() + 1);
    if (CanRate() && !PlayerDatas::IsRatedApp()) {
        RateApp(std::move(finish));
    } else {
        finish();
    }
}

bool CanRate() { return PlayerDatas::RateCount() == 1 || PlayerDatas::RateCount() == 5; }

void RateApp(Callback<> finish) {
    if (const Ref<RateGUIKVT> popup = GUIControllerKVT::Ins()->Open<RateGUIKVT>()) popup->OnClose(std::move(finish));
}

void OpenGoogleStore() {
    PlayerDatas::SetIsRatedApp(true);
    const std::string address = Settings::Get("storeAddress");
    if (address.empty()) return;
    // An address with a query, like "a?b=c", goes on with "&id=", any other with "?id=".
    const char joint = address.find('?') == std::string::npos ? '?' : '&';
    Device::OpenUrl(fmt::format("{}{}id={}", address, joint, Application::Identifier));
}

}  // namespace NQExtension::GameExtensionsKVT
