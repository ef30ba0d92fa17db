/*
 * Looks up the shared managers at each call, so callers need not hold on to them. The three
 * anchors return null while their manager does not exist, and callers must check for that.
 */
#include "game/app/Game.h"

#include "game/actors/PlayerKVT.h"
#include "game/app/AppManagerKVT.h"
#include "game/app/GameplayManagerKVT.h"
#include "game/houses/WorkerHouseKVT.h"
#include "game/world/WorldDataKVT.h"
#include "game/world/WorldLoaderKVT.h"
#include "services/analytics/FirebaseLogger.h"

Ref<WorldDataKVT> CurrentWorld() { return WorldLoaderKVT::Ins() ? WorldLoaderKVT::Ins()->currentWorld : nullptr; }
Ref<PlayerKVT> Player() { return GameplayManagerKVT::Ins() ? GameplayManagerKVT::Ins()->player : nullptr; }

Ref<WorkerHouseKVT> PlayerHouse() {
    return GameplayManagerKVT::Ins() ? GameplayManagerKVT::Ins()->PlayerHouse : nullptr;
}

// Needs a live AppManagerKVT, unlike the anchors above, which can be called before their manager
// exists.
void Notify(std::string_view content, float seconds) { AppManagerKVT::Ins()->ShowNotify(content, seconds); }

void Track(std::string_view eventName, std::initializer_list<API::Parameter> parameters) {
    API::FirebaseLogger::Ins()->LogEvent(eventName, parameters);
}
