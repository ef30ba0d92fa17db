#pragma once

#include <string>
#include <vector>

#include "foundation/core/BaseDataKVT.h"
#include "foundation/core/BigNumberKVT.h"
#include "foundation/core/ListBaseDataKVT.h"
#include "game/Prelude.h"
#include "game/workers/Rarity.h"

namespace engine {
class Material;
}

class SkinDataKVT;

/// One zorblet in one quality. The qualities of a zorblet are a family, which shares its `RebirthID`.
class WorkerDataKVT : public BaseDataKVT {
public:
    static void Describe(Fields<WorkerDataKVT>& fields);

    std::string own_count_key() const { return "worker_own_count_" + ID; }
    /// How often the player has come to own it.
    int OwnCount() const;
    void SetOwnCount(int value);
    void Own();

    BigNumberKVT GetIncome(int level) const;
    BigNumberKVT SellPrice() const { return Income * 0.5; }
    bool SameRebirth(const WorkerDataKVT& other) const { return RebirthID == other.RebirthID; }

    /// The rare variants, the event variants, and this one last.
    std::vector<Ref<WorkerDataKVT>> AllWorkers();
    std::vector<Ref<WorkerDataKVT>> ListAllWorkers() { return AllWorkers(); }
    /// The same without the event variants.
    std::vector<Ref<WorkerDataKVT>> NormalWorkers();
    /// The first of `AllWorkers` in that quality, or none.
    Ref<WorkerDataKVT> GetRareWorker(WorkerQuality quality);
    Ref<WorkerDataKVT> GetEventWorker(WorkerQuality quality) const;

    static inline Event<Ref<WorkerDataKVT>, int> OnUpdateBoughtCount;

    Ref<Material> RainbowAvatar;
    std::string RebirthID;
    ::Rarity Rarity = ::Rarity::Common;
    WorkerQuality Quality = WorkerQuality::Normal;
    int Index = 0;     ///< Its rung on the world's ladder.
    int AdsPrice = 0;  ///< At the offer point.
    int LevelUnlock = 0;
    float WakeRange = 0;  ///< Keepers this near wake when it is grabbed.
    float Size = 1;
    bool IsMain = false;
    bool IsEvent = false;
    Ref<SkinDataKVT> Skin;
    BigNumberKVT Income;        ///< A second.
    BigNumberKVT UpgradePrice;  ///< Also what the sell pad pays.
    BigNumberKVT BonusMoney;    ///< The base of the free money, while this is the best worker owned.
    std::vector<Ref<WorkerDataKVT>> RareWorkers;
    std::vector<Ref<WorkerDataKVT>> EventWorkers;
    std::string main_bool;
    std::string lucky_bool;
};

class ListWorkerDataKVT : public ListBaseDataKVT<WorkerDataKVT> {
public:
    static void Describe(Fields<ListWorkerDataKVT>& fields);

    /// Those whose `Index` lies in the range, ends included.
    std::vector<Ref<WorkerDataKVT>> Between(int lowest, int highest) const;
    std::vector<Ref<WorkerDataKVT>> GetBotBuyableWorkers(int level) const {
        return Between(level, level + MaxLevelGap);
    }
    bool CanBotBuy(int currentLevel, const WorkerDataKVT& data) const {
        return currentLevel + MaxLevelGap >= data.Index;
    }
    /// Those that unlock at the level.
    std::vector<Ref<WorkerDataKVT>> GetWorker(int level) const;

    bool IsMain = false;
    int MaxLevelGap = 0;
};
