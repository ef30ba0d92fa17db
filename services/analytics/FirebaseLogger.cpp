/*
 * Turns game and ad events into analytics events and holds each back until remote configuration
 * has arrived. SetUp finds the client, queues its initialization and subscribes to AdManager;
 * OnUpdate adds the minutes played. Every LogEvent overload ends in the one that takes a vector,
 * which hands a callback to WaitForFirebaseInit, and only there is the name cleaned and the event
 * sent.
 */
#include "services/analytics/FirebaseLogger.h"

#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "foundation/core/ListExtensionKVT.h"
#include "foundation/core/NQLogger.h"
#include "foundation/core/PlayerDatas.h"
#include "services/ads/AdManager.h"
#include "services/remoteconfig/RemoteConfigManager.h"

using namespace engine;
using namespace NQExtension;

namespace API::inline LogEvent {
namespace {

const Register<FirebaseLogger> classes;

constexpr double Minute = 60;
// TryLog gets each counter's value from before its increment, so the calls pass 0, 1, 2 and the
// event goes out on the third ad of the run, once for each kind.
constexpr int AdsBeforeThePassingOne = 2;

}  // namespace

// "Show Inter-Ads!" becomes "show_inter_ads_": a symbol at either end leaves its "_" as well. The
// ranges are plain ASCII, so a run of accented or other non-ASCII bytes also shrinks to one "_". A
// name that is already clean comes back unchanged.
std::string FirebaseAnaliticsExtension::ToFireBaseEvent(std::string_view name) {
    std::string cleaned;
    for (const char c : name) {
        if (c >= 'A' && c <= 'Z') {
            cleaned += static_cast<char>(c - 'A' + 'a');
        } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            cleaned += c;
        } else if (!cleaned.ends_with('_')) {
            cleaned += '_';
        }
    }
    return cleaned;
}

void FirebaseLogger::Describe(Fields<FirebaseLogger>& fields) {
    fields.Add("showLog", &FirebaseLogger::showLog).Add("engagementTimes", &FirebaseLogger::engagementTimes);
}

// The client is found first because the queued callbacks use it. Initialization is queued before
// the ad handlers exist, ahead of the events they log. Engagement minutes count from the end of
// this function.
void FirebaseLogger::SetUp() {
    client = FindSystem<IAnalytics>();
    WaitForFirebaseInit({this, &FirebaseLogger::InitializeFirebase});
    ListenToAds();
    timeOpen = Time::RealNow();
}

// Runs after the wait, so it sends the login directly instead of through LogEvent. Collection has
// to be on before that, since events are dropped while it is off. The session timeout comes to 30
// * 60 = 1800 seconds.
void FirebaseLogger::InitializeFirebase() {
    client->SetCollectionEnabled(true);
    client->SetUserProperty(IAnalytics::UserPropertySignUpMethod, "Google");
    client->SetSessionTimeout(30 * Minute);
    client->Send(IAnalytics::EventLogin, {});
}

void FirebaseLogger::OnStart() {
    LogEvent("player_login", {{"day_login", std::to_string(PlayerDatas::DayLogin())},
                              {"session_count", std::to_string(PlayerDatas::SessionCount())},
                              {"session_in_day", std::to_string(PlayerDatas::SessionInDay())}});
}

// Only the front entry is compared, so engagementTimes must be in ascending order. The first
// entry, 3, is due once more than 180 real seconds have passed. At most one entry is reported per
// frame: after a jump to 400 seconds, 3 and 5 go out in successive frames, and 8 waits until 480
// have passed.
void FirebaseLogger::OnUpdate() {
    if (engagementTimes.empty() || Time::RealNow() - timeOpen <= engagementTimes.front() * Minute) return;
    const int minute = ListExtensionKVT::PopFirstElement(engagementTimes);
    LogEvent("engagement_each_session", {{"minute", std::to_string(minute)}});
}

// A call with the name alone lands here through the empty default.
void FirebaseLogger::LogEvent(std::string_view eventName, std::initializer_list<Parameter> parameters) {
    LogEvent(eventName, std::vector(parameters));
}

void FirebaseLogger::LogEvent(std::string_view eventName, Parameter parameter) {
    LogEvent(eventName, std::vector{std::move(parameter)});
}

void FirebaseLogger::LogEvent(std::string_view eventName, std::vector<Parameter> parameters) {
    // The name is copied into a string because the callback runs later, when the text behind the
    // caller's view may be gone.
    WaitForFirebaseInit({this, [this, name = std::string(eventName), parameters = std::move(parameters)] {
                             EditorLog("Send event: " + name);
                             client->Send(FirebaseAnaliticsExtension::ToFireBaseEvent(name), parameters);
                         }});
}

void FirebaseLogger::TryLog(std::string_view eventName, int count, int compareCount) {
    if (count == compareCount) LogEvent(eventName);
}

void FirebaseLogger::WaitForFirebaseInit(Callback<> callback) {
    StartRoutine(IEWaitForConfiguration(std::move(callback)));
}

// Takes the callback by value so that the routine owns it while suspended; a reference could
// dangle by the time it resumes.
Routine FirebaseLogger::IEWaitForConfiguration(Callback<> callback) {
    co_await Until(RemoteConfigManager::HasArrived);
    callback();
}

// The kind becomes part of the event name: "inter" would give "show_inter_ads" for the call and
// "show_inter_ads_success" for the showing. Placements are copied into strings, as the parameters
// outlive the handler.
void FirebaseLogger::ListenToAds() {
    AdManager::OnCallShowAds.Add(this, [this](std::string_view kind, std::string_view placement, bool ready) {
        const std::string hasAds = ready ? "True" : "False";
        EditorLog(fmt::format("Call show {0}_ads at: {1} (Has ads: {2})", kind, placement, hasAds));
        LogEvent(fmt::format("show_{}_ads", kind), {{"has_ads", hasAds}, {"placement", std::string(placement)}});
    });
    AdManager::OnShowAdsSucess.Add(this, [this](std::string_view kind, std::string_view placement) {
        EditorLog(fmt::format("Show {}_ads sucess at: {}", kind, placement));
        LogEvent(fmt::format("show_{}_ads_success", kind), {{"placement", std::string(placement)}});
    });
    AdManager::OnClickAds.Add(this, [this](std::string_view kind, std::string_view placement) {
        EditorLog(fmt::format("Click {}_ads at: {}", kind, placement));
        LogEvent(fmt::format("click_{}_ads", kind), {{"placement", std::string(placement)}});
    });
    AdManager::OnApplovinAdsRevenuePaid.Add(this, &FirebaseLogger::OnAdRevenue);
    AdManager::OnInterShowed.Add(this,
                                 [this] { TryLog("impdau_inter_passed", interShowCount++, AdsBeforeThePassingOne); });
    AdManager::OnVideoShowed.Add(this,
                                 [this] { TryLog("impdau_reward_passed", rewardShowCount++, AdsBeforeThePassingOne); });
}

void FirebaseLogger::OnAdRevenue(const AdInfo& ad) {
    const Ref<IAdNetwork> network = FindSystem<IAdNetwork>();
    // Platform and country are read when the revenue is paid, not when the event is finally sent.
    // The revenue stays a double, while the other values go as text.
    LogEvent("ad_impression", {{"ad_platform", std::string(network->PlatformName())},
                               {"ad_source", ad.NetworkName},
                               {"ad_unit_name", ad.AdUnitIdentifier},
                               {"currency", "USD"},
                               {"value", ad.Revenue},
                               {"placement", ad.Placement},
                               {"country_code", network->CountryCode()},
                               {"ad_format", ad.AdFormat}});
}

void FirebaseLogger::EditorLog(std::string_view content) const {
    // The switch stops only the output; callers have already formatted their text by then.
    if (showLog) NQLogger::Log(fmt::format("[FirebaseLogger] {}", content), colors::Green);
}

}  // namespace API::inline LogEvent
