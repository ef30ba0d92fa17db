#pragma once

#include "foundation/core/Singleton.h"
#include "game/Prelude.h"

class PlayerKVT;
class WorkerHouseKVT;
class WorldManagerKVT;

/// The running game: the player, the player's house, and the manager of the world that is loaded.
class GameplayManagerKVT : public Singleton<GameplayManagerKVT> {
public:
    static void Describe(Fields<GameplayManagerKVT>& fields);

    /// Gives the player a house, puts the player there, and has the bots move in.
    void InitMap(Ref<WorldManagerKVT> roomManager);
    /// Sends the player home, unless that would rescue a worker that is not yet secured.
    void RefreshPosition();
    /// Brings the player below this object, which outlives scene loads.
    void ResetPlayerParent();
    void Replay() { OnReplay.Raise(); }

    void OnStart() override { IncomeMultiplier = 1; }
    void OnUpdate() override;

    static inline Event<Ref<WorldManagerKVT>> OnInitMap;
    static inline Event<> OnReplay;
    static inline Event<> OnRestart;

    Ref<PlayerKVT> player;
    Ref<WorkerHouseKVT> PlayerHouse;
    Ref<WorldManagerKVT> RoomManager;
    bool IsInitialized = false;  ///< The map is set up.
    bool IsPlaying = false;
    float IncomeMultiplier = 1;  ///< Of the income booster.
    Vec3 playerPos{0};

private:
    void ReadDebugKeys();
};
