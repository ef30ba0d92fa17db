/*
 * Checks the game's data for consistency: the ladder of workers, their variants, the blocks that
 * drop them, rebirths, save keys and pools. The fixture loads the default world and the rebirth
 * list for each test, and its helpers gather what spawns, what drops and what can be owned. Tests
 * then compare these sets, so a worker that is listed in the world but dropped by no block shows
 * up as a failure.
 */
#include <algorithm>
#include <map>
#include <set>

#include "engine/content/ResourceStore.h"
#include "game/actors/CharacterGraphicKVT.h"
#include "game/economy/Equipment.h"
#include "game/economy/EventData.h"
#include "game/houses/RebirthData.h"
#include "game/workers/BlockGeneratorKVT.h"
#include "game/workers/LuckyBlockDataKVT.h"
#include "game/world/WorldDataKVT.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class CatalogueTest : public EngineTest {
protected:
    /// The types for which the world's scene has a spawner, and which stand there from the first pickaxe on.
    std::vector<Ref<LuckyBlockDataKVT>> SpawnedBlocks() const {
        std::vector<Ref<LuckyBlockDataKVT>> blocks;
        const Ref<SceneObject> scene = Resources::Load<SceneObject>("Scenes/" + world->Name);
        for (const auto& spawner : scene->GetComponentsInChildren<BlockGeneratorKVT>(Search::IncludeInactive)) {
            // A quantity above 0 but below 1 still counts as spawned; 0 leaves the block out.
            if (spawner->data->GetQuantity(0) > 0) blocks.push_back(spawner->data);
        }
        return blocks;
    }

    /// The IDs of all that those blocks drop, by day and on the world's nights.
    std::set<std::string> Drops() const {
        std::set<std::string> ids;
        for (const auto& block : SpawnedBlocks()) {
            for (const auto& worker : block->Datas) {
                for (const auto& variant : worker->NormalWorkers()) ids.insert(variant->ID);
                for (const auto& night : world->Events->Datas) {
                    // A worker may lack the variant of a night, and the empty result is skipped.
                    // The set merges a variant that several blocks or nights give.
                    if (const auto variant = worker->GetRareWorker(night->WorkerType)) ids.insert(variant->ID);
                }
            }
        }
        return ids;
    }

    /// Everything whose ownership is stored under its ID.
    std::vector<Ref<LockedFeatureDataKVT>> Features() const {
        std::vector<Ref<LockedFeatureDataKVT>> all;
        const auto add = [&](const auto& list) { all.insert(all.end(), list->Datas.begin(), list->Datas.end()); };
        add(rebirths);
        add(Resources::Load<ListPickaxeData>("Datas/_List/Pickaxes"));
        add(Resources::Load<ListSkinData>("Datas/_List/Skins"));
        for (const auto& worker : world->AllWorkers->Datas) all.push_back(worker->Skin);
        return all;
    }

    Ref<WorldDataKVT> world = Resources::Load<ListWorldDataKVT>("Datas/_List/Worlds")->defaultWorld;
    Ref<ListRebirthData> rebirths = Resources::Load<ListRebirthData>("Datas/_List/Rebirth Database");
};

/// Whether owning the feature comes back to one of `path`, or to itself.
bool OwnsInACircle(Ref<LockedFeatureDataKVT> feature, std::set<std::string> path = {}) {
    // `path` is passed by value, so each branch extends its own copy. If A needs B and C and both
    // need D, D is new on either branch and no circle is found; if D needs A, A's second insert
    // fails and the answer is true. A feature that needs nothing ends its branch with false.
    if (!path.insert(feature->ID).second) return true;
    return std::ranges::any_of(feature->FeaturesToOwn, [&](const auto& next) { return OwnsInACircle(next, path); });
}

TEST_F(CatalogueTest, TheLadderClimbsThroughFourZorbletsOfEachRarity) {
    const auto& ladder = world->Workers->Datas;
    ASSERT_EQ(ladder.size(), 32u);
    for (int rung = 0; rung < 32; ++rung) {
        SCOPED_TRACE(ladder[rung]->ID);
        EXPECT_EQ(ladder[rung]->Index, rung);
        // Integer division gives rungs 0 to 3 rarity 0 and rungs 28 to 31 rarity 7.
        EXPECT_EQ(ladder[rung]->Rarity, static_cast<Rarity>(rung / 4));
        if (rung > 0) EXPECT_GT(ladder[rung]->Income, ladder[rung - 1]->Income);
    }
}

TEST_F(CatalogueTest, EachZorbletHasEveryQualityAndRareVariantsToTradeFor) {
    for (const auto& zorblet : world->Workers->Datas) {
        SCOPED_TRACE(zorblet->ID);
        EXPECT_EQ(zorblet->RareWorkers.size(), 3u);
        std::set<WorkerQuality> qualities;
        for (const auto& variant : zorblet->AllWorkers()) {
            qualities.insert(variant->Quality);
            EXPECT_TRUE(variant->SameRebirth(*zorblet));
            EXPECT_EQ(variant->Index, zorblet->Index);
            EXPECT_EQ(world->AllWorkers->GetData(variant->ID), variant) << "a save could not find it again";
        }
        // A set drops repeats, so two variants of one quality cannot stand in for a missing one.
        EXPECT_EQ(qualities.size(), 8u);
    }
}

TEST_F(CatalogueTest, EveryZorbletCanDropInEveryQuality) {
    EXPECT_EQ(SpawnedBlocks().size(), 8u);
    EXPECT_EQ(world->AllWorkers->Datas.size(), 256u);
    const std::set<std::string> drops = Drops();
    for (const auto& worker : world->AllWorkers->Datas) EXPECT_TRUE(drops.contains(worker->ID)) << worker->ID;
}

TEST_F(CatalogueTest, OnlyTheBestTwoBlocksAreAnnounced) {
    for (const auto& block : SpawnedBlocks()) {
        // Compares two truths, so it fails both for a rarer block with a full quantity and for a
        // commoner one with a fraction.
        EXPECT_EQ(block->GetQuantity(0) < 1, block->Rarity >= Rarity::Secret) << block->ID;
    }
}

TEST_F(CatalogueTest, EachRebirthPaysMoreAndAsksForZorbletsThatDrop) {
    ASSERT_EQ(rebirths->Datas.size(), 8u);
    const std::set<std::string> drops = Drops();
    // Starting from 1 makes the first rebirth pay more than none at all.
    float multiplier = 1;
    for (const auto& step : rebirths->Datas) {
        SCOPED_TRACE(step->ID);
        EXPECT_GT(step->MoneyMult, multiplier);
        multiplier = step->MoneyMult;
        // Without this, an empty requirement would pass the loop below unchecked.
        EXPECT_FALSE(step->RequireWorkers.empty());
        for (const auto& worker : step->RequireWorkers) EXPECT_TRUE(drops.contains(worker->ID)) << worker->ID;
    }
}

TEST_F(CatalogueTest, NoTwoThingsShareAKeyOfTheSave) {
    std::map<std::string, int> uses;
    // Both kinds of key go into one map, so a clash between a feature and a worker's count is
    // caught as well.
    for (const auto& feature : Features()) ++uses[feature->OWNED_KEY()];
    for (const auto& worker : world->AllWorkers->Datas) ++uses[worker->own_count_key()];
    for (const auto& [key, count] : uses) EXPECT_EQ(count, 1) << key;
}

// The pool would hand out a parked one of either in place of the other.
TEST_F(CatalogueTest, NoTwoTemplatesShareAPool) {
    std::map<std::string, std::string> fileOfPool;
    for (const std::string& path : Resources::List()) {
        auto entries = Use<ResourceStore>().Find(path);
        std::ranges::copy(Use<ResourceStore>().Find(path + "#*"), std::back_inserter(entries));
        for (Instance* entry : entries) {
            const auto pooled = Resources::Pick<RecyclableObjectKVT>(entry);
            if (!pooled) continue;
            // `emplace` keeps the first file for a name and reports the repeat, so the message can
            // name both.
            const auto [first, isNew] = fileOfPool.emplace(pooled->PoolName(), path);
            EXPECT_TRUE(isNew) << pooled->PoolName() << " is in " << first->second << " and in " << path;
        }
    }
    // Guards against a scan that finds no pooled templates and so passes.
    EXPECT_TRUE(fileOfPool.contains("Worker") && fileOfPool.contains("Puff"));
}

TEST_F(CatalogueTest, NoFeatureOwnsItself) {
    for (const auto& feature : Features()) EXPECT_FALSE(OwnsInACircle(feature)) << feature->ID;
}

}  // namespace
