/*
 * Tests how blocks and the workers they drop behave, from luck and quantity to quality, pity and
 * recycling. The fixture boots a game before it loads the common block and makes a point to spawn
 * at. Tests of a single rule build a generator of their own with known settings, while the block
 * tests use the running game's managers.
 */
#include "engine/input/InputFeed.h"
#include "game/actors/HealthKVT.h"
#include "game/actors/PlayerKVT.h"
#include "game/app/DataManagerKVT.h"
#include "game/houses/RebirthData.h"
#include "game/workers/BlockGeneratorKVT.h"
#include "game/workers/BlockManager.h"
#include "game/workers/ItemStorageKVT.h"
#include "game/workers/LuckyBlockDataKVT.h"
#include "game/workers/LuckyBlockKVT.h"
#include "game/workers/WorkerDataKVT.h"
#include "game/workers/WorkerGenerator.h"
#include "game/workers/WorkerKVT.h"
#include "tests/support/GameTest.h"

namespace {

class Drops : public GameTest {
protected:
    Drops() {
        Boot();
        common = Resources::Load<LuckyBlockDataKVT>("Datas/Blocks#common");
        point = SceneObject::Create("Point");
    }

    // The rate list puts all its weight on the first entry, so the draw is predictable and another
    // quality must come from the block or a pity. `pities` is raw JSON, spliced in after that
    // field.
    Ref<WorkerGenerator> Generator(std::string_view pities) {
        const std::string fields = fmt::format(R"("RareWorkerRate": [1, 0, 0, 0], {})", pities);
        return Make(R"({"components": {"WorkerGenerator": {)" + fields + "}}}")->GetComponent<WorkerGenerator>();
    }

    Ref<LuckyBlockDataKVT> common;
    Ref<SceneObject> point;
};

TEST_F(Drops, AWeakPickaxeIsHelpedUpAndTheQuantityFollowsLuck) {
    LuckyBlockDataKVT block;
    block.MaxLuck = 30;
    block.QuantityStart = 0.5f;
    block.QuantityEnd = 4.5f;
    block.QuantityIndex = 10;
    block.QuantityRange = 8;
    EXPECT_EQ(block.GetLuck(0), 6);
    EXPECT_EQ(block.GetLuck(40), 30);
    // Index 12 is 2 of 8 steps past 10, a quarter of the way from 0.5 to 4.5, which gives 1.5.
    // Below 10 and beyond 18 the end values hold.
    EXPECT_EQ(block.GetQuantity(3), 0.5f);
    EXPECT_EQ(block.GetQuantity(12), 1.5f);
    EXPECT_EQ(block.GetQuantity(99), 4.5f);
}

TEST_F(Drops, AQualityComesFromTheBlockOrAFullPityAndOtherwiseFromTheDraw) {
    const auto generator =
        Generator(R"("rebirthPity": {"MaxTry": 999}, "qualityPities": [{"Data": "Diamond", "Pity": {"MaxTry": 2}}])");
    using enum WorkerQuality;
    // The order matters. Two Normal drops fill the pity of 2 and the third becomes Diamond, then
    // the count starts again. The Lava block in between neither adds to the count nor resets it.
    const std::pair<WorkerQuality, WorkerQuality> blocksAndDrops[] = {
        {Normal, Normal}, {Lava, Lava}, {Normal, Normal}, {Normal, Diamond}, {Normal, Normal}};
    for (const auto& [block, drop] : blocksAndDrops)
        EXPECT_EQ(generator->SpawnWorker(*common, point, block)->Data->Quality, drop);
}

TEST_F(Drops, TheRebirthPityGrantsOnlyWhatTheHouseLacks) {
    const auto& needed = DataManagerKVT::Ins()->Rebirth->GetFirstRebirth()->RequireWorkers;
    LuckyBlockDataKVT block;
    block.Datas = {Zorblet(31), needed[0], needed[1]};
    const auto generator = Generator(R"("rebirthPity": {"MaxTry": 0})");
    EXPECT_EQ(generator->SpawnWorker(block, point, {})->Data, needed[0]);
    // A Gold variant must count as having the first requirement, so the grant moves on to the
    // second.
    Stock(needed[0]->GetRareWorker(WorkerQuality::Gold));
    EXPECT_EQ(generator->SpawnWorker(block, point, {})->Data, needed[1]);
}

TEST_F(Drops, ADropsLifeRunsOnlyOnTheGround) {
    const auto generator = Generator(R"("timeRecycle": 3)");
    const Ref<WorkerKVT> drop = generator->CreateWorker(Zorblet(0), point);
    Advance(2);
    drop->Collect();
    Advance(5);
    InputFeed::KeyPress(Key::Q);
    // 2 seconds on the ground before the pick-up and 0.8 after the drop make 2.8 of the 3; another
    // 0.4 ends it. The 5 carried seconds do not count.
    Advance(0.8);
    EXPECT_FALSE(drop->IsInPool() || drop->BeCollected);
    Advance(0.4);
    EXPECT_TRUE(drop->IsInPool() && generator->spawnedWorker.empty());
}

TEST_F(Drops, AnExitWithoutAnEnterDoesNotHideTheNextEnter) {
    // A plain counter would go to -1 and return to 0 here, hiding the player's presence.
    Player()->ExitStealZone();
    Player()->EnterStealZone();
    EXPECT_TRUE(Player()->IsInStealZone());
}

TEST_F(Drops, EveryTypeHasAZoneAndTheFirstFillOutlivesTheLoad) {
    for (const auto& generator : Scenes::FindAll<BlockGeneratorKVT>()) {
        EXPECT_TRUE(BlockManager::Ins()->zones->GetRandZone(generator->data->SpawnConfig)) << generator->data->ID;
        // The cast drops the fraction, so a quantity of 0.5 demands no block.
        EXPECT_GE(std::ssize(generator->spawnedBlocks), static_cast<int>(generator->data->GetQuantity(0)))
            << generator->data->ID;
    }
}

TEST_F(Drops, ABlockRecoversWhenLeftAloneAndDropsOneWorkerWhenBroken) {
    const Ref<LuckyBlockKVT> block = BlockManager::Ins()->Spawn(common, WorkerQuality::Gold, 100);
    Step();
    block->health->TakeDamage(1);
    Advance(4);
    EXPECT_FALSE(block->health->IsMaxHealth());
    Advance(2);
    EXPECT_TRUE(block->health->IsMaxHealth());

    block->health->TakeDamage(999);
    Advance(3);
    ASSERT_EQ(WorkerGenerator::Ins()->spawnedWorker.size(), 1u);
    EXPECT_EQ(WorkerGenerator::Ins()->spawnedWorker[0]->Data->Quality, WorkerQuality::Gold);
    EXPECT_EQ(EventCount("break_lucky_block"), 1);
}

}  // namespace
