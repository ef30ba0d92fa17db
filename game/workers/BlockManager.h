#pragma once

#include <vector>

#include "foundation/core/Singleton.h"
#include "foundation/core/UniquePopListKVT.h"
#include "game/Prelude.h"
#include "game/app/Game.h"
#include "game/workers/Rarity.h"

struct BlockSpawnConfig;
class LuckyBlockDataKVT;
class LuckyBlockKVT;

/// A grid of places for blocks, centred on its object. No cell is drawn twice before all have been.
class GenerateZone : public Component {
public:
    static void Describe(Fields<GenerateZone>& fields);

    /// Makes every cell of the grid a place.
    void InitCoordinate();
    bool HasCoord() const { return !coordinates.empty(); }
    Vec3 GetPos(Int2 cell) const;
    Vec3 GetRandPos();

    /// Content that lists no cells means all of them.
    void OnLoaded() override;
    void OnCreate() override;

    int Index = 0;  ///< Its place along the map.

private:
    int xCount = 1;
    int zCount = 1;
    float distance = 1;
    std::vector<Int2> coordinates;
    Color gizmosColor;
    UniquePopListKVT<Int2> cloneCoordinates;
    float minX = 0;
    float minZ = 0;
};

class GenerateZoneGroup : public Component {
public:
    static void Describe(Fields<GenerateZoneGroup>& fields);

    /// None if no zone is in range.
    Ref<GenerateZone> GetRandZone(const BlockSpawnConfig& config) const;

private:
    std::vector<Ref<GenerateZone>> zones;
};

/// Marks a range for authoring.
class GenerateZoneKVT : public Component {
public:
    static void Describe(Fields<GenerateZoneKVT>& fields);

    float range = 0;
};

/// Puts lucky blocks on the map.
class BlockManager : public Singleton<BlockManager> {
public:
    static void Describe(Fields<BlockManager>& fields);

    Ref<LuckyBlockKVT> Spawn(Ref<LuckyBlockDataKVT> data, WorkerQuality quality, float lifetime);

    Ref<GenerateZoneGroup> zones;

private:
    Ref<LuckyBlockKVT> blockPrefab;
};
