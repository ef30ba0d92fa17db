/*
 * Drives the whole game through its boot, a simulated kill and common player actions. `Boot` must
 * come first, since the other helpers work on a running world. `KillAndBoot` copies the data
 * folder while the engine still runs, then boots on the copy.
 */
#include "tests/support/GameTest.h"

#include <filesystem>

#include "backends/Backends.h"
#include "controller/SimpleCharacterControllerKVT.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitTest.h"
#include "game/actors/PlayerKVT.h"
#include "game/app/AppManagerKVT.h"
#include "game/houses/WorkerHouseKVT.h"
#include "game/houses/WorkerSlotKVT.h"
#include "game/workers/WorkerDataKVT.h"
#include "game/world/WorldDataKVT.h"

void GameTest::Boot() {
    // The first boot uses the engine that the constructor made; later ones replace it.
    if (std::exchange(hasBooted, true)) Restart();
    backends::ProvideBuiltIn();
    game->Start("Main");
    // The throw below ends the test even from inside a helper, where an ASSERT would only leave
    // this method.
    if (!AdvanceUntil([] { return AppManagerKVT::Ins()->IsInitialized; }, 30))
        throw std::runtime_error("play never began");
    Advance(0.7);
}

void GameTest::KillAndBoot() {
    const std::filesystem::path from = options.dataFolder;
    // Held by pointer, so the reference stays valid as the list grows, and the folder lasts as
    // long as the fixture.
    const TempFolder& copy = *killedCopies.emplace_back(std::make_unique<TempFolder>());
    // The lock dies with the process, and the index of the log is rebuilt from the log.
    for (const auto& file : std::filesystem::directory_iterator(from)) {
        const std::string name = file.path().filename().string();
        if (name != "save.lock" && !name.ends_with("-shm"))
            std::filesystem::copy(file.path(), copy.Path() + "/" + name, std::filesystem::copy_options::recursive);
    }
    // Set before `Boot`, whose restart ends the old engine on the old folder and opens the new one
    // here. That restart happens only if the game has booted before.
    options.dataFolder = copy.Path();
    Boot();
}

Ref<WorkerDataKVT> GameTest::Zorblet(int index) { return CurrentWorld()->Workers->Datas.at(index); }

Ref<WorkerSlotKVT> GameTest::Stock(Ref<WorkerDataKVT> data, Ref<WorkerHouseKVT> house) {
    // The house must have a free slot, as the result is used unchecked.
    const Ref<WorkerSlotKVT> slot = house->GetAvailableSlot();
    slot->InitWorker(data);
    return slot;
}

void GameTest::Teleport(Vec3 position) {
    Player()->controller->SetPosition(position, Player()->Object().Rotation());
    Step(2);
}

void GameTest::WatchAd() {
    ASSERT_TRUE(AdvanceUntil(Application::IsSuspended, 1)) << "no ad came up";
    Advance(5.5);
    // Buttons that are hidden or covered are passed over, because `Tap` needs a point that can be
    // reached.
    for (const auto& button : Scenes::FindAll<Button>()) {
        if (button->Object().Name() == "Claim" && HitTest::ReachablePoint(button->Object())) Tap(button->Object());
    }
    ASSERT_TRUE(AdvanceUntil([] { return !Application::IsSuspended(); }, 1));
    Step(3);
}

int GameTest::EventCount(std::string_view name) const {
    const std::string log = folder.Read("analytics.jsonl");
    // The closing quote keeps longer names out: "ad" does not count "ad_shown". A missing log
    // reads as empty and gives 0.
    const std::string mark = fmt::format("\"name\":\"{}\"", name);
    int count = 0;
    for (std::size_t at = 0; (at = log.find(mark, at)) != std::string::npos; ++at) ++count;
    return count;
}
