/*
 * A new probe starts on the first update that finds none under way, so probes follow one another;
 * the routine holds the next one off with a flag, which it lowers just before it sets the popup.
 */
#include "services/loading/NoInternetGUIKVT.h"

#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/platform/Http.h"

using namespace engine;

namespace API {
namespace {

const Register<NoInternetGUIKVT> classes;

constexpr double FirstProbeTime = 5.5;

}  // namespace

void NoInternetGUIKVT::Describe(Fields<NoInternetGUIKVT>& fields) {
    fields.Add("popup", &NoInternetGUIKVT::popup).Add("timeDelay", &NoInternetGUIKVT::timeDelay);
}

void NoInternetGUIKVT::OnStart() {
    popup->SetActive(false);
    address = Settings::Get("connectivityProbeUrl");
}

void NoInternetGUIKVT::OnUpdate() {
    if (!isRequesting && !address.empty() && Time::Now() >= FirstProbeTime) StartRoutine(IEProbe());
}

void NoInternetGUIKVT::OnDisable() {
    StopAllRoutines();
    // Stopping the routine skips the place where it lowers the flag itself, so without this no
    // probe would start after a later enabling.
    isRequesting = false;
}

Routine NoInternetGUIKVT::IEProbe() {
    isRequesting = true;
    const HttpRequest request = Http::Get(address);
    co_await Seconds(timeDelay);
    if (!request.IsDone()) co_await request;
    isRequesting = false;
    popup->SetActive(request.Response().result == HttpResult::ConnectionError);
}

}  // namespace API
