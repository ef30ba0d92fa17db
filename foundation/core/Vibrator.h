#pragma once

#include "engine/platform/Device.h"

namespace NQExtension::Vibrator {

/// These two heed the player's setting.
void SoftVibrate();
void MediumVibrate();

/// Whatever the setting says.
void Vibrate(engine::HapticType type);

}  // namespace NQExtension::Vibrator
