#pragma once

#include <string_view>

#include "foundation/core/PoolObjectsKVT.h"
#include "foundation/gui/GUIControllerKVT.h"
#include "game/Prelude.h"
#include "services/analytics/IAnalytics.h"

class PlayerKVT;
class WorkerHouseKVT;
class WorldDataKVT;

/// Short ways to what nearly all of the game reaches for. Each anchor is none until it is there.
Ref<WorldDataKVT> CurrentWorld();
Ref<PlayerKVT> Player();
Ref<WorkerHouseKVT> PlayerHouse();

/// Shows a toast.
void Notify(std::string_view content, float seconds = 1);
/// Sends an analytics event.
void Track(std::string_view eventName, std::initializer_list<API::Parameter> parameters = {});

/// Takes an object from the pool, for a parent or a place.
template <class T, class Where>
Ref<T> Spawn(const Ref<T>& prefab, Where&& where) {
    return PoolObjectsKVT::Ins()->Spawn(prefab, std::forward<Where>(where));
}

template <class T>
Ref<T> OpenScreen() {
    return GUIControllerKVT::Ins()->Open<T>();
}
