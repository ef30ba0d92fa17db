#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/Singleton.h"
#include "services/analytics/IAnalytics.h"

namespace API::inline Ads {
struct AdInfo;
}

namespace API::inline LogEvent {

namespace FirebaseAnaliticsExtension {

/// In lower case, with one "_" for each run of characters that are neither letters nor digits.
std::string ToFireBaseEvent(std::string_view name);

}  // namespace FirebaseAnaliticsExtension

/// The gateway of all analytics events. It holds them until remote configuration has arrived, and by itself reports
/// the login, the minutes played and the ads.
class FirebaseLogger : public NQExtension::Singleton<FirebaseLogger> {
public:
    static void Describe(engine::Fields<FirebaseLogger>& fields);

    /// `LogEvent("own_worker", {{"worker_id", id}, {"count", "2"}})`
    void LogEvent(std::string_view eventName, std::initializer_list<Parameter> parameters = {});
    void LogEvent(std::string_view eventName, std::vector<Parameter> parameters);
    /// `LogEvent("click_button", Parameter{"id", id})`
    void LogEvent(std::string_view eventName, Parameter parameter);
    /// Only if the two numbers are equal.
    void TryLog(std::string_view eventName, int count, int compareCount);

    void InitializeFirebase();
    /// Runs the callback once remote configuration has arrived, at the earliest in the next frame.
    void WaitForFirebaseInit(engine::Callback<> callback);

    void OnStart() override;
    void OnUpdate() override;

protected:
    void SetUp() override;

private:
    engine::Routine IEWaitForConfiguration(engine::Callback<> callback);
    void ListenToAds();
    void OnAdRevenue(const AdInfo& ad);
    void EditorLog(std::string_view content) const;

    bool showLog = true;
    /// The minutes of this run that are still to be reported.
    std::vector<int> engagementTimes{3, 5, 8, 10, 15, 20, 25, 30, 35, 40, 45, 50, 60, 90, 120, 150};
    double timeOpen = 0;
    int interShowCount = 0;
    int rewardShowCount = 0;
    engine::Ref<IAnalytics> client;
};

}  // namespace API::inline LogEvent
