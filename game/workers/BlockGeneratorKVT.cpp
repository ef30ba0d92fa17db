/*
 * Two components feed the map with blocks through BlockManager. BlockGeneratorKVT turns the best
 * pickaxe's luck into a target quantity for one block type, makes a first fill once the data has
 * loaded, and then spawns on a random timer whose pace holds that quantity; the pace is worked out
 * again whenever OnOwned fires. CharacterBlockGenerator has no target: when its timer fires, it
 * picks a type with the pickaxe's luck as its guide.
 */
#include "game/workers/BlockGeneratorKVT.h"

#include <cmath>

#include "foundation/core/ComponentExtensionKVT.h"
#include "foundation/core/IEnumerableExtensionKVT.h"
#include "foundation/core/LockedFeatureDataKVT.h"
#include "foundation/core/RecyclableObjectKVT.h"
#include "game/app/AppManagerKVT.h"
#include "game/app/DataManagerKVT.h"
#include "game/economy/DayTimeManager.h"
#include "game/economy/Equipment.h"
#include "game/economy/EventData.h"
#include "game/workers/BlockManager.h"
#include "game/workers/LuckyBlockDataKVT.h"
#include "game/workers/LuckyBlockKVT.h"

namespace {

const Register<BlockGeneratorKVT, CharacterBlockGenerator> classes;

const PickaxeData& BestPickaxe() { return *DataManagerKVT::Ins()->Pickaxes->GetLastOwn(); }

}  // namespace

void BlockGeneratorKVT::Describe(Fields<BlockGeneratorKVT>& fields) {
    using Self = BlockGeneratorKVT;
    fields.Add("data", &Self::data).Add("timeRecycle", &Self::timeRecycle).Add("spawnTimer", &Self::spawnTimer);
    fields.Add("qualityPity", &Self::qualityPity).Add("qualityRandomizer", &Self::qualityRandomizer);
    fields.Add("startQuantity", &Self::startQuantity);
}

void BlockGeneratorKVT::OnStart() {
    LockedFeatureDataKVT::OnOwned.Add(this, &BlockGeneratorKVT::OwnPickaxe);
    StartRoutine(IEInit());
}

void BlockGeneratorKVT::OnUpdate() {
    // Until IEInit ends, the timer is not even asked, so regular spawns cannot mix with the first
    // fill.
    if (isInitialized && spawnTimer.Call()) Spawn(timeRecycle);
}

Routine BlockGeneratorKVT::IEInit() {
    co_await Until(DataManagerKVT::HasLoaded);
    CalculateSpawnTime();
    co_await (quantity >= 1 ? IECreate(static_cast<int>(quantity)) : IEWaitCreate());
    spawnTimer.ResetNextTime();
    isInitialized = true;
}

Routine BlockGeneratorKVT::IECreate(int count) {
    // Lifetimes are staggered so that the first blocks do not all vanish together. With a
    // timeRecycle of 60 and a QuantityEnd of 6, three blocks live 10, 20 and 30 seconds. The spawn
    // timer was given its range earlier, so overwriting delayTime here does not alter the later
    // pace.
    delayTime = timeRecycle / data->QuantityEnd;
    for (int number = 1; number <= count; ++number) {
        Spawn(delayTime * static_cast<float>(number));
        co_await Seconds(0.05);
    }
}

Routine BlockGeneratorKVT::IEWaitCreate() {
    // Below 1, the wait and the block's life add up to one full period. A quantity of 0.25 gives a
    // delayTime of 240, so the block comes after 180 seconds and lives 60.
    co_await Seconds(delayTime * (1 - quantity));
    Spawn(timeRecycle);
}

void BlockGeneratorKVT::CalculateSpawnTime() {
    quantity = data->GetQuantity(BestPickaxe().Luck);
    // A block lives timeRecycle seconds, so one spawn per timeRecycle / quantity keeps about that
    // many standing. A quantity of 4 means one each 15 seconds, drawn between 14.25 and 15.75. The
    // divisor stays above 0 because LuckyBlockDataKVT::OnLoaded rejects other quantities.
    delayTime = timeRecycle / quantity;
    spawnTimer.SetTime(0.95f * delayTime, 1.05f * delayTime);
}

void BlockGeneratorKVT::Spawn(float lifetime) {
    const Ref<LuckyBlockKVT> block = BlockManager::Ins()->Spawn(data, GetRandomQuality(), lifetime);
    if (quantity < 1)
        Notify(AppManagerKVT::Ins()->AddTag(data->Name + " block", data->Rarity) + " has been spawned!", 2.5f);
    // Assigned, not added, so a pooled block that is used again reports its recycling once.
    block->OnRecycleEvent = {this, &BlockGeneratorKVT::OnBlockRecycle};
    spawnedBlocks.push_back(block);
}

void BlockGeneratorKVT::OnBlockRecycle(Ref<RecyclableObjectKVT> block) {
    ComponentExtensionKVT::RemoveComponent(spawnedBlocks, block->InstanceId());
}

WorkerQuality BlockGeneratorKVT::GetRandomQuality() {
    const DayTimeManager& clock = *DayTimeManager::Ins();
    // A night draw that takes the event's type returns before the pities, so it neither empties
    // them nor counts as a miss.
    if (!clock.IsDay() && RandomExtensionKVT::Bool(0.5f)) return clock.CurrentEvent->WorkerType;
    // The order of the list decides between several full pities, and the others keep their counts.
    // With a MaxTry of 10, ten missed draws fill an entry and the next call that reaches it
    // returns its quality. A MaxTry of 0 is full from the start.
    for (auto& [quality, pity] : qualityPity) {
        if (pity.CheckMax()) return quality;
    }
    const WorkerQuality drawn = qualityRandomizer.GetRandomItem();
    PityExtension::Try(qualityPity, [drawn](WorkerQuality pitied) { return pitied == drawn; });
    return drawn;
}

void CharacterBlockGenerator::Describe(Fields<CharacterBlockGenerator>& fields) {
    using Self = CharacterBlockGenerator;
    fields.Add("blockData", &Self::blockData).Add("timeRecycle", &Self::timeRecycle).Add("timer", &Self::timer);
    fields.Add("distancePowerConfig", &Self::distancePowerConfig);
}

void CharacterBlockGenerator::OnUpdate() {
    if (timer.Call()) Spawn();
}

void CharacterBlockGenerator::Spawn() {
    BlockManager::Ins()->Spawn(GetRandomBlock(BestPickaxe()), WorkerQuality::Normal, timeRecycle);
}

Ref<LuckyBlockDataKVT> CharacterBlockGenerator::GetNearestBlock(const PickaxeData& pickaxe) const {
    // Compares the index of each type's first worker with the luck: for a luck of 20, first
    // indices of 5, 18 and 30 are 15, 2 and 10 away, so the second type is taken. Each type needs
    // a worker, which its OnLoaded demands.
    return IEnumerableExtensionKVT::MinBy(
        blockData->Datas, [&](const auto& type) { return std::abs(type->Datas.front()->Index - pickaxe.Luck); });
}

Ref<LuckyBlockDataKVT> CharacterBlockGenerator::GetRandomBlock(const PickaxeData& pickaxe) const {
    // From here on, types are told apart by their position in the list, not by luck. The drawn
    // number indexes Datas directly, so it must stay below the size that is passed in.
    const int nearest = blockData->GetIndex(*GetNearestBlock(pickaxe));
    return blockData->Datas[RandomExtensionKVT::GetRandomIndex(nearest, static_cast<int>(blockData->Datas.size()),
                                                               distancePowerConfig)];
}
