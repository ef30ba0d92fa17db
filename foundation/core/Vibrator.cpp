/*
 * Soft and medium haptics ask PlayerDatas::CanVibrate first and do nothing on a no; Vibrate asks
 * nothing and plays the type it is given.
 */
#include "foundation/core/Vibrator.h"

#include "foundation/core/PlayerDatas.h"

namespace NQExtension::Vibrator {

using namespace engine;

void SoftVibrate() {
    if (PlayerDatas::CanVibrate()) Vibrate(HapticType::SoftImpact);
}

void MediumVibrate() {
    if (PlayerDatas::CanVibrate()) Vibrate(HapticType::MediumImpact);
}

void Vibrate(HapticType type) { Haptics::Play(type); }

}  // namespace NQExtension::Vibrator
