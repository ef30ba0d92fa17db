/*
 * Counts pauses so that several holders can overlap.
 */
#include "foundation/core/NQEManagerKVT.h"

#include "engine/core/Time.h"

namespace NQExtension {

using namespace engine;

void NQEManagerKVT::SetUp() {
    AutoInstantiateSingletonNQKVT::SetUp();
    timeScale = 1;
}

void NQEManagerKVT::SetTimeScale(float value) {
    timeScale = value;
    Time::SetScale(value);
}

void NQEManagerKVT::Pause() {
    Time::SetScale(0);
    ++numPaused;
}

void NQEManagerKVT::UnPause() {
    // With two holders the first release leaves the counter at 1, so time stays stopped.
    if (--numPaused <= 0) Time::SetScale(timeScale);
}

}  // namespace NQExtension
