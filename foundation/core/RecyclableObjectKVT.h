#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace NQExtension {

/// Something that `PoolObjectsKVT` hands out and takes back. It keeps its state in between, so a subclass resets
/// what it needs in `OnSpawn`.
class RecyclableObjectKVT : public engine::Component {
public:
    static void Describe(engine::Fields<RecyclableObjectKVT>& fields);

    /// Objects of one pool name stand in for each other. A template's is its own name, unless it states another.
    const std::string& PoolName() const { return poolName.empty() ? Object().Name() : poolName; }
    void SetPoolName(std::string value) { poolName = std::move(value); }
    bool IsInPool() const { return isInPool; }

    /// Returns it to the pool, unless it is there already.
    void Recycle();

    /// It has been placed and activated. An override calls this one too.
    virtual void OnSpawn();
    /// It has been parked.
    virtual void OnRecycled() {}

    engine::Callback<engine::Ref<RecyclableObjectKVT>> OnRecycleEvent;  ///< Runs at the next recycle only.

private:
    friend class PoolObjectsKVT;

    engine::Routine IEAutoRecycle();

    bool isAutoRecycle = false;
    bool unscaledTime = false;
    float timeAutoRecycle = 0;  ///< Seconds after each spawn.
    std::string poolName;
    bool isInPool = false;
};

namespace PoolExtension {

/// Recycles, in order, those that still exist, and empties the list.
template <class T>
void Recyle(std::vector<engine::Ref<T>>& list) {
    for (const engine::Ref<T>& item : std::exchange(list, {})) {
        if (item) item->Recycle();
    }
}

}  // namespace PoolExtension
}  // namespace NQExtension
