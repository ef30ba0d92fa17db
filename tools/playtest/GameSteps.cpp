/*
 * Gives scripts the steps that start the game and play it: launching, walking, fetching, filling
 * the house and playing for a time. The game must have been booted before the other steps look up
 * the player, the house and the world. A walk uses a Pilot and the longer errands an Autoplayer,
 * made for that one step, so what carries over between steps is the state of the game itself.
 */
#include <algorithm>

#include "engine/input/InputFeed.h"
#include "engine/input/Key.h"
#include "engine/scene/Scenes.h"
#include "foundation/core/TransformExtensionKVT.h"
#include "game/actors/PlayerKVT.h"
#include "game/app/AppManagerKVT.h"
#include "game/app/Game.h"
#include "game/economy/Trader.h"
#include "game/houses/WorkerHouseKVT.h"
#include "game/houses/WorkerSlotKVT.h"
#include "game/houses/WorkerSlotSaverKVT.h"
#include "game/ui/GuideLines.h"
#include "game/ui/WorldButtons.h"
#include "game/workers/LuckyBlockKVT.h"
#include "game/workers/WorkerDataKVT.h"
#include "game/workers/WorkerGenerator.h"
#include "game/workers/WorkerKVT.h"
#include "game/world/WorldDataKVT.h"
#include "tools/playtest/Autoplayer.h"
#include "tools/playtest/Objects.h"
#include "tools/playtest/Steps.h"

namespace playtest {
namespace {

void Boot(Playthrough& play, Arguments&) {
    play.Launch("Main");
    // Ins() is tested first, as the manager may not exist in the first frames.
    if (!Pilot(play).WaitUntil([] { return AppManagerKVT::Ins() && AppManagerKVT::Ins()->IsInitialized; }, 30)) {
        throw StepFailure("the game stays on the loading screen");
    }
    play.Advance(0.7);
}

void Restart(Playthrough& play, Arguments& arguments) {
    if (!arguments.Take("same")) return Boot(play, arguments);
    // Taken before the launch, since Possessions describes the running game.
    const std::string before = Possessions();
    Boot(play, arguments);
    if (Possessions() != before) throw std::runtime_error(fmt::format("it had {}, and has {}", before, Possessions()));
}

Ref<WorkerSlotKVT> SlotThatCanMerge() {
    const auto& slots = PlayerHouse()->slots;
    const auto found = std::ranges::find_if(slots, [](const auto& slot) { return slot->CanMerge(); });
    return found == slots.end() ? nullptr : *found;
}

template <class T>
Ref<SceneObject> Nearest(const std::vector<Ref<T>>& candidates) {
    const Ref<T> nearest = TransformExtensionKVT::Nearest(candidates, Player()->Position());
    return nearest ? &nearest->Object() : nullptr;
}

/// A path, or a word for something whose place differs from run to run.
Ref<SceneObject> Destination(const std::string& name) {
    if (name == "@block") return Nearest(Scenes::FindAll<LuckyBlockKVT>());
    if (name == "@drop") return Nearest(WorkerGenerator::Ins()->spawnedWorker);
    if (name == "@twin")
        return SlotThatCanMerge() ? Nearest(SlotThatCanMerge()->Object().GetComponentsInChildren<TextButtonPointKVT>())
                                  : nullptr;
    if (name != "@guide") return ObjectAt(name);
    // Takes the first line that has an end; without one the result is null, and Goto reports it.
    for (const auto& line : Scenes::FindAll<TutorialLineKVT>()) {
        if (line->End()) return line->End();
    }
    return {};
}

void Goto(Playthrough& play, Arguments& arguments) {
    const std::string name = arguments.Word();
    const Ref<SceneObject> target = Destination(name);
    if (!target || !target->IsActive()) throw StepFailure(name + " is not there");
    const bool untilPopup = arguments.Take("until") && arguments.Take("popup");
    Pilot pilot(play);
    pilot.clearsScreen = !untilPopup;
    const float radius = target->GetComponent<LuckyBlockKVT>() ? 2 : 0.5f;
    // A target that goes inactive on the way ends the walk as a success. With "until popup" a time
    // scale of 0 does too, and the pilot is told not to clear the screen.
    const auto isThere = [&] { return !target->IsActive() || (untilPopup && Time::Scale() == 0); };
    if (!pilot.WalkTo(target, radius, isThere)) throw std::runtime_error("the walk does not get there");
}

bool IsAnything(const WorkerDataKVT&) { return true; }

bool IsNewFamily(const WorkerDataKVT& worker) {
    return !PlayerHouse()->HasWorker([&](const WorkerDataKVT& held) { return held.SameRebirth(worker); });
}

void Fetch(Playthrough& play, Arguments& arguments) {
    const bool untilTwins = arguments.Take("twins");
    const bool untilTrade = arguments.Take("trade");
    // Without either word this is always true, so the first trip that brings something home ends
    // the step.
    const auto isEnough = [=] {
        return (!untilTwins || SlotThatCanMerge()) &&
               (!untilTrade || Scenes::FindAll<Trader>().at(0)->HasCompleteTrade());
    };
    Autoplayer player(play, false);
    for (int trips = 0; trips < 20; ++trips) {
        if (player.Fetch(untilTrade ? IsNewFamily : IsAnything) && isEnough()) return;
        // With "trade", the key is pressed from the sixth trip on, as trips 0 to 4 are passed
        // over; "twins" alone never presses it.
        if (!untilTrade || trips < 5) continue;
        // After a few trips the test key draws new offers, which a house of many families may well pay for.
        InputFeed::KeyPress(Key::L);
        play.Step();
        if (isEnough()) return;
    }
    throw std::runtime_error("twenty trips were not enough");
}

/// Opens every slot of the player's house, and stands the best zorblets, in all their qualities, in those that are
/// empty.
void Fill(Playthrough&, Arguments&) {
    auto workers = CurrentWorld()->AllWorkers->Datas;
    // Sorts a copy, which leaves the world's list in its order: rarest first, then by descending
    // ID.
    std::ranges::sort(workers, std::greater{}, [](const auto& worker) { return std::tie(worker->Rarity, worker->ID); });
    for (std::size_t next = 0; const auto& slot : PlayerHouse()->slots) {
        if (slot->IsLocked) slot->saver->Unlock();
        if (slot->Worker()) continue;
        // The index moves on only for a slot that is filled. With more empty slots than workers,
        // at() throws.
        workers.at(next)->Own();
        slot->InitWorker(workers.at(next++));
    }
}

void Autoplay(Playthrough& play, Arguments& arguments) {
    const double seconds = arguments.Number();
    // The words are taken in this order, so "ads paced" sets both, while "paced ads" leaves a word
    // over.
    Autoplayer player(play, arguments.Take("ads"));
    const bool isPaced = arguments.Take("paced");
    player.Play(seconds);
    // The complaint is worked out either way, but fails the step only with "paced".
    if (const auto complaint = player.PaceComplaint(); isPaced && complaint) throw std::runtime_error(*complaint);
}

const StepFamily steps{
    {.name = "boot", .usage = "", .run = Boot, .launches = true},
    {"restart", "[same]", Restart},
    {"goto", "PATH|@block|@drop|@twin|@guide [until popup]", Goto},
    {"fetch", "[twins|trade]", Fetch},
    {"fill", "", Fill},
    {"autoplay", "SECONDS [ads|paced]", Autoplay},
};

}  // namespace
}  // namespace playtest
