/*
 * Chooses where a block goes and brings it to life there. BlockManager takes a block from the
 * pool, asks the zone group for a zone that suits the block type, and takes a cell from that
 * zone's grid. Only then does it hand the block its data, which starts the block's life. Each zone
 * keeps its own supply of cells, so draws in one do not use up those of another.
 */
#include "game/workers/BlockManager.h"

#include <cmath>

#include "engine/core/Random.h"
#include "foundation/core/ListExtensionKVT.h"
#include "foundation/core/PoolObjectsKVT.h"
#include "foundation/core/Vector3ExtensionKVT.h"
#include "foundation/core/WeightRandomizerKVT.h"
#include "game/workers/LuckyBlockDataKVT.h"
#include "game/workers/LuckyBlockKVT.h"

namespace {
const Register<GenerateZone, GenerateZoneGroup, GenerateZoneKVT, BlockManager> classes;
}

void GenerateZone::Describe(Fields<GenerateZone>& fields) {
    using Self = GenerateZone;
    fields.Add("xCount", &Self::xCount).Add("zCount", &Self::zCount).Add("distance", &Self::distance);
    fields.Add("coordinates", &Self::coordinates).Add("gizmosColor", &Self::gizmosColor).Add("Index", &Self::Index);
}

void GenerateZone::OnLoaded() {
    if (!HasCoord()) InitCoordinate();
}

void GenerateZone::OnCreate() {
    // Half the grid's width is taken off the centre: at x = 10 with 5 columns 2 apart, minX is 6
    // and the columns run from 6 to 14. Both corners are worked out once, so moving the object
    // later in x or z does not move the cells.
    minX = Position().x - distance * 0.5f * static_cast<float>(xCount - 1);
    minZ = Position().z - distance * 0.5f * static_cast<float>(zCount - 1);
    cloneCoordinates.SetSource(coordinates);
}

void GenerateZone::InitCoordinate() {
    coordinates.clear();
    for (int x = 0; x < xCount; ++x) {
        for (int y = 0; y < zCount; ++y) coordinates.emplace_back(x, y);
    }
}

Vec3 GenerateZone::GetPos(Int2 cell) const {
    // The cell's y counts along the world's z axis. Height is read from the object on each call.
    return Vec3{minX, Position().y, minZ} + Vec3(cell.x, 0, cell.y) * distance;
}

Vec3 GenerateZone::GetRandPos() {
    // The spread applies to x and z alone, so blocks stay at the zone's height.
    return Vector3ExtensionKVT::GetRandomInRange(GetPos(cloneCoordinates.Pop()), 0.2f, 0, 0.2f);
}

void GenerateZoneGroup::Describe(Fields<GenerateZoneGroup>& fields) { fields.Add("zones", &GenerateZoneGroup::zones); }

Ref<GenerateZone> GenerateZoneGroup::GetRandZone(const BlockSpawnConfig& config) const {
    WeightRandomizerKVT<Ref<GenerateZone>> inRange;
    for (const auto& zone : zones) {
        const int gap = std::abs(zone->Index - config.ZoneIndex);
        // The limit is exclusive. With a ZoneIndex of 3, a ZoneRange of 2 and ZoneRates of 5 and
        // 1, zone 3 weighs 5, zones 2 and 4 weigh 1, and zone 5 is left out.
        if (gap < config.ZoneRange) inRange.AddItem(zone, ListExtensionKVT::GetElementClamp(config.ZoneRates, gap));
    }
    return inRange.GetRandomItem();
}

void GenerateZoneKVT::Describe(Fields<GenerateZoneKVT>& fields) { fields.Add("range", &GenerateZoneKVT::range); }

void BlockManager::Describe(Fields<BlockManager>& fields) {
    fields.Add("zones", &BlockManager::zones).Add("blockPrefab", &BlockManager::blockPrefab);
}

Ref<LuckyBlockKVT> BlockManager::Spawn(Ref<LuckyBlockDataKVT> data, WorkerQuality quality, float lifetime) {
    const Ref<LuckyBlockKVT> block = PoolObjectsKVT::Ins()->Spawn(blockPrefab, Object());
    // The type's SpawnConfig must have at least one zone in range, because the zone is used at
    // once.
    block->Object().SetPosition(zones->GetRandZone(data->SpawnConfig)->GetRandPos());
    block->Object().SetLocalEulerAngles({0, Random::Range(0.0f, 360.0f), 0});
    block->SetData(data, quality, lifetime);
    return block;
}
