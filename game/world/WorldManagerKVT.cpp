/*
 * Runs the bots of a world: moves them into empty houses, restocks those houses and sends bots out
 * to steal. OnStart empties the houses and hands this manager to GameplayManagerKVT; InitBot later
 * fills them one at a time and then sets that manager's IsInitialized. OnUpdate waits for the
 * flag, so that no wave or restocking meets a map that is still being filled. The type of a house
 * is the shared state: the lists of empty and bot houses are worked out from it at every call.
 */
#include "game/world/WorldManagerKVT.h"

#include <algorithm>
#include <string>

#include "engine/animation/TimelinePlayer.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "foundation/core/ListExtensionKVT.h"
#include "foundation/core/Vector3ExtensionKVT.h"
#include "game/actors/VirtualCameraControllerKVT.h"
#include "game/actors/WorkerKeeperKVT.h"
#include "game/app/DataManagerKVT.h"
#include "game/app/Game.h"
#include "game/app/GameplayManagerKVT.h"
#include "game/app/Picks.h"
#include "game/houses/HouseLockerKVT.h"
#include "game/ui/GuideLines.h"
#include "game/workers/WorkerDataKVT.h"
#include "game/world/WorldDataKVT.h"

namespace {
const Register<WorldManagerKVT> classes;
}

void WorldManagerKVT::Describe(Fields<WorldManagerKVT>& fields) {
    using Self = WorldManagerKVT;
    fields.Add("data", &Self::data).Add("houses", &Self::houses).Add("botPrefab", &Self::botPrefab);
    fields.Add("nameData", &Self::nameData).Add("botHouseNumb", &Self::botHouseNumb);
    fields.Add("maxBotSteal", &Self::maxBotSteal).Add("updateStealTimer", &Self::updateStealTimer);
    fields.Add("stealThreshold", &Self::stealThreshold).Add("refreshWorkerTimer", &Self::refreshWorkerTimer);
    fields.Add("cutScene", &Self::cutScene).Add("cutSceneTime", &Self::cutSceneTime).Add("keepers", &Self::keepers);
    fields.Add("stealTutorial", &Self::stealTutorial);
}

void WorldManagerKVT::OnStart() {
    // Without loaded data the map is not started at all: the houses stay as they are and InitMap
    // is not called.
    if (!DataManagerKVT::HasLoaded()) return;
    for (const auto& house : houses) house->Empty();
    GameplayManagerKVT::Ins()->InitMap(this);
}

void WorldManagerKVT::OnUpdate() {
    if (!CurrentWorld() || !GameplayManagerKVT::Ins()->IsInitialized) return;
    CheckStealWave();
    // The timer comes first in the condition, so it is asked in every frame; the key brings on an
    // extra refresh in between.
    if (refreshWorkerTimer.Call() || Input::WasPressed(Key::Y)) RefreshWorker();
}

std::vector<Ref<WorkerHouseKVT>> WorldManagerKVT::HousesOf(HouseType type) const {
    // Filters a copy, so the member list keeps all its houses and their order.
    auto found = houses;
    std::erase_if(found, [type](const auto& house) { return house->type != type; });
    return found;
}

Ref<WorkerHouseKVT> WorldManagerKVT::GetEmptyHouse() const { return ListExtensionKVT::RandomElement(EmptyHouses()); }
std::vector<Ref<WorkerHouseKVT>> WorldManagerKVT::EmptyHouses() const { return HousesOf(HouseType::Empty); }
std::vector<Ref<WorkerHouseKVT>> WorldManagerKVT::GetBotHouses() const { return HousesOf(HouseType::Bot); }

void WorldManagerKVT::InitBot() { StartRoutine(IEInitBot()); }

Routine WorldManagerKVT::IEInitBot() {
    const auto buyable = CurrentWorld()->BotBuyableWorkers();
    // The number of rounds is fixed before the first bot moves in: with 5 empty houses and a
    // botHouseNumb of 8 there are 5 rounds, with a botHouseNumb of 3 there are 3. Each round waits
    // for the last to finish, then draws from the houses still empty.
    for (int left = std::min(EmptyCount(), botHouseNumb); left > 0; --left) {
        co_await InitBotHouse(GetEmptyHouse(), buyable);
        co_await EndOfFrame();
    }
    co_await RealSeconds(0.5);
    GameplayManagerKVT::Ins()->IsInitialized = true;
}

Routine WorldManagerKVT::InitBotHouse(Ref<WorkerHouseKVT> botHouse, std::vector<Ref<WorkerDataKVT>> buyableWorkers) {
    const Ref<PlayerBotKVT> bot = Spawn(botPrefab, Object());
    bot->Init(botHouse->StartPoint->Position());
    bot->SetHouse(botHouse);
    co_await EndOfFrame();
    co_await botHouse->IEInitBotHouse(bot, std::move(buyableWorkers));
    // One draw names both the house and its bot, so the two agree. Draws are independent, so two
    // bots may share a name.
    const std::string name = ListExtensionKVT::RandomElement(nameData->Names);
    botHouse->SetName(name);
    bot->SetName(name);
}

bool WorldManagerKVT::HasStealingBot() const {
    // Reads OwnerBot unchecked: a house of type Bot must have its bot.
    return std::ranges::any_of(GetBotHouses(), [](const auto& house) { return house->OwnerBot->CanSteal; });
}

std::vector<Ref<PlayerBotKVT>> WorldManagerKVT::StealingBots() const {
    std::vector<Ref<PlayerBotKVT>> bots;
    for (const auto& house : houses) {
        // Tests where the bot stands, not whether it was sent: a bot with CanSteal that is still
        // on its way counts for HasStealingBot but is not in this list.
        if (house->type == HouseType::Bot && house->OwnerBot->InStealZone) bots.push_back(house->OwnerBot);
    }
    return bots;
}

void WorldManagerKVT::CheckStealWave() {
    // Below the threshold the timer is left due, so the first wave can start in the very frame in
    // which the earnings reach it. Once past this line the timer starts again, even if a bot is
    // still out and no wave follows.
    if (!updateStealTimer.CanCall() || data->TotalMoneyEarned() < stealThreshold) return;
    updateStealTimer.ResetNextTime();
    if (HasStealingBot()) return;
    for (const auto& house : PickDistinct(GetBotHouses(), maxBotSteal)) {
        house->OwnerBot->CanSteal = true;
        house->locker->Lock();
    }
}

void WorldManagerKVT::RefreshWorker() {
    const auto house = ListExtensionKVT::RandomElement(GetBotHouses());
    if (house) house->RefreshBotWorker(CurrentWorld()->BotBuyableWorkers());
}

void WorldManagerKVT::CheckWakeKeeper(Vec3 point, float range) {
    for (const auto& keeper : keepers) {
        if (Vector3ExtensionKVT::IsInRange(keeper->Position(), point, range)) keeper->WakeUp();
    }
}

void WorldManagerKVT::ShowStealTutorial() { stealTutorial->Show(); }
void WorldManagerKVT::StopStealTutorial() { stealTutorial->Stop(); }

void WorldManagerKVT::PlayCutScene(Callback<> finish) {
    // In a world without a cut scene finish is not called either, so the caller cannot count on it
    // to go on.
    if (cutScene) StartRoutine(IEPlayCutScene(std::move(finish)));
}

Routine WorldManagerKVT::IEPlayCutScene(Callback<> finish) {
    const Ref<SceneObject> cameras = VirtualCameraControllerKVT::Ins()->Object();
    cutScene->Play();
    cameras->SetActive(false);
    cutScene->Object().SetActive(true);
    // cutSceneTime, not the timeline, decides when the game's cameras come back, so the two
    // lengths must be kept in step.
    co_await Seconds(cutSceneTime);
    cutScene->Object().SetActive(false);
    cameras->SetActive(true);
    finish();
    Track("complete_cut_scene");
}
