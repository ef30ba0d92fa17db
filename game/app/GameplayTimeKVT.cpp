/*
 * Adds the real time since the last update to the stored total whenever the timer fires, then
 * checks the milestones and tells listeners.
 */
#include "game/app/GameplayTimeKVT.h"

#include <algorithm>

#include "engine/core/Prefs.h"
#include "foundation/core/ListExtensionKVT.h"
#include "game/app/Game.h"
#include "game/app/PlayerPrefKeysKVT.h"

namespace {
const Register<GameplayTimeKVT> classes;
}

void GameplayTimeKVT::Describe(Fields<GameplayTimeKVT>& fields) {
    fields.Add("updateTimer", &GameplayTimeKVT::updateTimer).Add("engagementTimes", &GameplayTimeKVT::engagementTimes);
}

float GameplayTimeKVT::PlayTime() const {
    // Keeps a negative or absurdly large stored value out of the sum.
    return std::clamp(Prefs::GetFloat(PlayerPrefKeysKVT::PLAY_TIME), 0.0f, 1e9f);
}

void GameplayTimeKVT::SetPlayTime(float seconds) {
    Prefs::SetFloat(PlayerPrefKeysKVT::PLAY_TIME, seconds);
    CheckEngagement(seconds);
    OnUpdatePlayTime.Raise(seconds);
}

void GameplayTimeKVT::OnStart() {
    lastTime = time();
    // Milestones reached in earlier runs are dropped so that they are not reported again. With 400
    // seconds stored, 5 minutes (300) goes and 10 minutes (600) stays.
    std::erase_if(engagementTimes, [played = PlayTime()](int minute) { return played >= minute * 60.0f; });
}

void GameplayTimeKVT::OnUpdate() {
    if (updateTimer.Call()) UpdateTimePlay();
}

void GameplayTimeKVT::UpdateTimePlay() {
    SetPlayTime(PlayTime() + static_cast<float>(time() - lastTime));
    lastTime = time();
}

void GameplayTimeKVT::CheckEngagement(float seconds) {
    // Only the front is compared, so the list must be ascending. One call reports at most one
    // milestone; a second one already passed waits for the next call.
    if (engagementTimes.empty() || seconds <= engagementTimes.front() * 60.0f) return;
    Track("player_engagement_time", {{"minute", std::to_string(ListExtensionKVT::PopFirstElement(engagementTimes))}});
}
