#pragma once

#include <vector>

#include "foundation/core/BigNumberKVT.h"
#include "foundation/core/ListBaseDataKVT.h"
#include "foundation/core/LockedFeatureDataKVT.h"
#include "game/Prelude.h"
#include "game/houses/WorkerHouseKVT.h"

class WorkerDataKVT;

/// A price in workers from the player's house, one of each listed family, and in money.
namespace Requirement {

Verdict Check(const std::vector<Ref<WorkerDataKVT>>& workers, BigNumberKVT money);
void Pay(const std::vector<Ref<WorkerDataKVT>>& workers, BigNumberKVT money);

}  // namespace Requirement

/// One step of the rebirth ladder. It is claimed once, and raises the income and opens slots.
class RebirthData : public LockedFeatureDataKVT {
public:
    static void Describe(Fields<RebirthData>& fields);

    Verdict MeetRequirement() const { return Requirement::Check(RequireWorkers, RequireMoney); }
    /// Takes nothing.
    void Claim();

    static inline Event<> OnClaimed;

    float MoneyMult = 1;  ///< While this is the last step owned.
    int SlotUnlock = 1;
    std::vector<Ref<WorkerDataKVT>> RequireWorkers;
    BigNumberKVT RequireMoney;
};

class ListRebirthData : public ListBaseDataKVT<RebirthData> {
public:
    /// The next step; none when all are owned.
    Ref<RebirthData> GetFirstRebirth() const;
    Ref<RebirthData> GetLastOwn() const;
    /// Whether the next step needs one of this worker's family.
    bool IsRebirthRequire(const WorkerDataKVT& worker) const;
};
