#pragma once

#include <utility>

#include "foundation/gui/TransformFollowerManagerKVT.h"

namespace NQExtension::inline UI {

/// A point of the world that, on request, has one follower `T` over it. The follower is hidden, shown and destroyed
/// with it. An override of a hook calls this one too.
template <class T>
class UIFollowPointKVT : public engine::Component {
public:
    static void Describe(engine::Fields<UIFollowPointKVT>& fields) {
        fields.Add("followerPrefab", &UIFollowPointKVT::followerPrefab);
    }

    /// Spawns one if there is none.
    engine::Ref<T> Follower() {
        if (!spawnedFollower) RespawnFollower();
        return spawnedFollower;
    }

    void RespawnFollower() {
        DestroyFollower();
        spawnedFollower = TransformFollowerManagerKVT::Ins()->SpawnControlPositionUI(followerPrefab, Object());
        OnSpawnFollower(spawnedFollower);
    }

    /// Returns it to the pool.
    void DestroyFollower() {
        if (const engine::Ref<T> follower = std::exchange(spawnedFollower, {})) follower->Recycle();
    }

    void OnEnable() override { ShowFollower(true); }
    void OnDisable() override { ShowFollower(false); }
    void OnDestroy() override {
        if (spawnedFollower) spawnedFollower->Object().Destroy();
    }

protected:
    /// Fills a new follower, which may have served another point before.
    virtual void OnSpawnFollower(engine::Ref<T> /*follower*/) {}

    engine::Ref<T> spawnedFollower;

private:
    void ShowFollower(bool shown) {
        if (spawnedFollower) spawnedFollower->Object().SetActive(shown);
    }

    engine::Ref<T> followerPrefab;
};

class BasicFPKVT : public UIFollowPointKVT<TransformFollowerUIKVT> {};

}  // namespace NQExtension::inline UI
