#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Static.h"

namespace engine {
class EdgeCollider2D;
}

namespace NQExtension::GameExtensionsKVT {

inline engine::Static<bool> IsFirstSessionInDay;

/// The start-up hook: the engine runs it once the first scene has loaded.
void OnGameStart();
/// Aims for as many frames as the screen shows.
void SetMobileFPS();
/// Counts a login day if the last login was on an earlier one.
void CheckFirstSession();

/// In lower case, with underscores for blanks.
std::string ProductNameSimplified();
/// The sum of the squared lengths of its segments.
float GetTotalSquareMagnitude(const engine::EdgeCollider2D& edge);

/// Counts a request for a rating, and opens the rate popup if it is due. `finish` runs when that closes, or at once.
void CheckRateApp(engine::Callback<> finish = {});
/// True at the first and the fifth request.
bool CanRate();
void RateApp(engine::Callback<> finish = {});
/// Marks the app as rated and opens its page at the setting "storeAddress", if there is one.
void OpenGoogleStore();

}  // namespace NQExtension::GameExtensionsKVT
