/*
 * Checks that pooled objects are parked once, reused in the order in which they were parked, and
 * recycled by their own timers, and that a scene load spares only what is marked to stay. The
 * tests share one pool field and make a new template where they need a separate queue, so the
 * identity of a spawned object tells which queue it came from.
 */
#include "engine/core/Time.h"
#include "foundation/core/NQEManagerKVT.h"
#include "foundation/core/PoolObjectsKVT.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
using namespace NQExtension;

struct Referee : Singleton<Referee> {};

class Pool : public EngineTest {
protected:
    Ref<RecyclableObjectKVT> Prefab(const std::string& fields = "{}") {
        return Template(R"({"components": {"RecyclableObjectKVT": )" + fields + "}}")
            ->GetComponent<RecyclableObjectKVT>();
    }

    Ref<PoolObjectsKVT> pool = PoolObjectsKVT::Ins();
};

TEST_F(Pool, HandsOutTheLongestParkedThatStillExists) {
    const auto prefab = Prefab();
    const auto first = pool->Spawn(prefab), second = pool->Spawn(prefab);
    second->Recycle();
    // The second call must not park it again. With two entries in the queue, the spawn below that
    // expects a new object would get this one while it is still in use.
    second->Recycle();
    first->Recycle();
    EXPECT_TRUE(first->IsInPool() && !first->Object().IsActive());
    EXPECT_NE(pool->Spawn(Prefab()), second) << "another template has its own queue";

    EXPECT_EQ(pool->Spawn(prefab, Vec3(1, 2, 3)), second);
    EXPECT_TRUE(second->Object().IsActive() && !second->IsInPool());
    EXPECT_EQ(second->Position(), Vec3(1, 2, 3));

    // This one is still parked when it is destroyed, so the next spawn has to pass over its entry
    // and make a new object.
    first->Object().Destroy();
    Step();
    const auto parent = Make(R"({"position": [5, 0, 0], "rotation": [0, 90, 0], "scale": 2})");
    const auto third = pool->Spawn(prefab, parent);
    EXPECT_NE(third, second);
    EXPECT_EQ(third->Position(), Vec3(5, 0, 0));
    EXPECT_NEAR(third->Object().Forward().x, 1, 1e-5);
    // The spawned object takes the place and the turn of the parent but not its size: it stays at
    // 1 under a parent of scale 2.
    EXPECT_FLOAT_EQ(third->Object().WorldScale().x, 1);
}

TEST_F(Pool, AListenerHearsOneRecycleAndMayListenAgainAtOnce) {
    const auto prefab = Prefab();
    const auto item = pool->Spawn(prefab);
    int heard = 0;
    // The item is already parked when its listener runs, so the spawn inside gets the same item
    // and gives it a new listener. That one counts the second recycle; the third finds no listener
    // left, which keeps the count at 1.
    item->OnRecycleEvent = {this, [&] { pool->Spawn(prefab)->OnRecycleEvent = {this, [&] { ++heard; }}; }};
    item->Recycle();
    item->Recycle();
    pool->Spawn(prefab)->Recycle();
    EXPECT_EQ(heard, 1);
}

TEST_F(Pool, AutoRecycleCountsFromTheLatestSpawnOnItsOwnClock) {
    const auto prefab = Prefab(R"({"isAutoRecycle": true, "timeAutoRecycle": 2})");
    const auto item = pool->Spawn(prefab);
    Advance(1.5);
    item->Recycle();
    pool->Spawn(prefab);
    // The item has now been out for 1.5 s since its second spawn. Had the first spawn's timer gone
    // on, it would have ended at 2 s and parked the item.
    Advance(1.5);

    NQEManagerKVT::Ins()->Pause();
    const auto unscaled = pool->Spawn(Prefab(R"({"isAutoRecycle": true, "timeAutoRecycle": 2, "unscaledTime": true})"));
    // In the pause only the unscaled object gets past its 2 s. The other one keeps its 1.5 s and
    // needs the 0.6 s after the pause to reach 2.1.
    Advance(2.1);
    EXPECT_TRUE(unscaled->IsInPool());
    EXPECT_FALSE(item->IsInPool());
    NQEManagerKVT::Ins()->UnPause();
    Advance(0.6);
    EXPECT_TRUE(item->IsInPool());
}

TEST_F(Pool, OnlyKeptManagersOutliveASceneLoad) {
    const auto earlier = Add<Referee>(), later = Add<Referee>();
    earlier->Object().Destroy();
    Step();
    EXPECT_EQ(Referee::Ins(), later);

    // The tag sits on a child, yet it has to keep the whole object above it.
    const auto kept = Make(R"({"children": {"Tag": {"components": {"DontDestroyTagKVT": {}}}}})");
    Resources::AddFile("Scenes/Next.json", "{}");
    const SceneLoad load = Scenes::Load("Next");
    ASSERT_TRUE(AdvanceUntil([&] { return load.IsDone(); }));
    EXPECT_FALSE(Referee::Ins());
    EXPECT_TRUE(kept);
    EXPECT_EQ(PoolObjectsKVT::Ins(), pool);
    EXPECT_EQ(pool->Object().Name(), "[NQ Extension] PoolObjectsKVT");
}

}  // namespace
