#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/app/Game.h"
#include "tests/support/InterfaceTest.h"

class WorkerDataKVT;
class WorkerSlotKVT;

/// The whole game on its real content and built-in backends, with a save of its own and no window.
/// Unlike a play script, a test may set the stage by hand.
class GameTest : public InterfaceTest {
protected:
    /// Write to `Prefs` before this to begin from a save.
    GameTest() { UseDataFolder(); }

    /// Runs until play has begun. A game that is running quits first.
    void Boot();
    /// Boots from the save as killing the game just now would leave it: what the last frame committed, and nothing
    /// that a quit would add. The game plays on in a copy of the data folder.
    void KillAndBoot();

    /// By its rung on the ladder.
    static Ref<WorkerDataKVT> Zorblet(int index);
    /// Puts a new worker into the first free slot of the house.
    static Ref<WorkerSlotKVT> Stock(Ref<WorkerDataKVT> data, Ref<WorkerHouseKVT> house = PlayerHouse());
    /// Puts the player there, and lets the triggers notice.
    void Teleport(Vec3 position);
    /// Sits through the rewarded ad that is coming up, and claims its reward.
    void WatchAd();
    /// How many analytics events of that name have been sent.
    int EventCount(std::string_view name) const;

private:
    bool hasBooted = false;
    std::vector<std::unique_ptr<TempFolder>> killedCopies;
};
