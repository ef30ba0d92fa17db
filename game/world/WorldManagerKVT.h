#pragma once

#include <vector>

#include "foundation/core/BigNumberKVT.h"
#include "foundation/core/CooldownTimerKVT.h"
#include "game/Prelude.h"
#include "game/actors/PlayerBotKVT.h"
#include "game/houses/WorkerHouseKVT.h"

namespace engine {
class TimelinePlayer;
}

class AttackBlockTutorial;
class WorkerDataKVT;
class WorkerKeeperKVT;
class WorldDataKVT;

/// Knows the houses and keepers of a world's scene. It moves the bots in, and sends them out in steal waves.
class WorldManagerKVT : public Component {
public:
    static void Describe(Fields<WorldManagerKVT>& fields);

    /// A random one; none if all are taken.
    Ref<WorkerHouseKVT> GetEmptyHouse() const;
    std::vector<Ref<WorkerHouseKVT>> EmptyHouses() const;
    int EmptyCount() const { return static_cast<int>(EmptyHouses().size()); }
    std::vector<Ref<WorkerHouseKVT>> GetBotHouses() const;

    /// Over the next frames, fills empty houses with bots.
    void InitBot();
    /// Some bot has been sent out to steal.
    bool HasStealingBot() const;
    /// The bots that stand in a steal zone.
    std::vector<Ref<PlayerBotKVT>> StealingBots() const;
    void CheckWakeKeeper(Vec3 point, float range);

    void ShowStealTutorial();
    void StopStealTutorial();
    /// Does nothing in a world that has no cut scene.
    void PlayCutScene(Callback<> finish);

    void OnStart() override;
    void OnUpdate() override;

private:
    std::vector<Ref<WorkerHouseKVT>> HousesOf(HouseType type) const;
    Routine IEInitBot();
    Routine InitBotHouse(Ref<WorkerHouseKVT> botHouse, std::vector<Ref<WorkerDataKVT>> buyableWorkers);
    Routine IEPlayCutScene(Callback<> finish);
    void CheckStealWave();
    void RefreshWorker();

    Ref<WorldDataKVT> data;
    std::vector<Ref<WorkerHouseKVT>> houses;
    Ref<PlayerBotKVT> botPrefab;
    Ref<KXBot::NameDatas> nameData;
    int botHouseNumb = 0;
    int maxBotSteal = 0;
    RandomCooldownTimerKVT updateStealTimer;
    BigNumberKVT stealThreshold;  ///< What the player must have earned before any bot steals.
    RandomCooldownTimerKVT refreshWorkerTimer;
    Ref<TimelinePlayer> cutScene;
    float cutSceneTime = 0;
    std::vector<Ref<WorkerKeeperKVT>> keepers;
    Ref<AttackBlockTutorial> stealTutorial;
};
