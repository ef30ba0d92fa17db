#pragma once

#include "engine/core/Ref.h"
#include "tools/playtest/Pace.h"
#include "tools/playtest/Pilot.h"

class LuckyBlockKVT;
class WorkerDataKVT;
class WorkerKVT;
class WorkerSlotKVT;

namespace playtest {

/// Plays as a sensible player does: fetches the best zorblets in reach, and keeps house in between.
class Autoplayer {
public:
    Autoplayer(Playthrough& play, bool takesAds) : pilot(play), takesAds(takesAds) {}

    /// Prints each milestone on the way. It finishes the errand that it is on when the time is up.
    void Play(double seconds);
    /// Breaks blocks until one drops something that `isWanted`, and carries that home. False if it came home with
    /// nothing.
    bool Fetch(bool (*isWanted)(const WorkerDataKVT&));
    std::optional<std::string> PaceComplaint() const { return pace.Complaint(Minutes()); }

private:
    bool Break(engine::Ref<LuckyBlockKVT> block);
    bool Grab(engine::Ref<WorkerKVT> worker);
    bool CarryHome();

    void Collect();
    void Merge();
    void MakeRoom();
    void LockUp();
    void BuyPickaxe();
    void Rebirth();
    /// Walks to a world button's point, and taps the button that it shows.
    bool Press(engine::Ref<engine::SceneObject> point, std::string_view button);
    /// Opens a screen by its button on the HUD.
    engine::Ref<engine::SceneObject> OpenMenu(std::string_view button, std::string_view screen);
    double Minutes() const { return pilot.play.Seconds() / 60; }

    Pilot pilot;
    bool takesAds;
    Pace pace;
};

}  // namespace playtest
