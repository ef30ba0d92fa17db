#pragma once

#include <queue>
#include <string>
#include <unordered_map>

#include "foundation/core/RecyclableObjectKVT.h"
#include "foundation/core/Singleton.h"

namespace NQExtension {

/// Parks recycled objects, inactive, under its own, and hands out the longest parked before it clones a template.
/// A reused object stays under the pool, and so outlives scene loads, unless it is given a parent.
class PoolObjectsKVT : public AutoInstantiateSingletonNQKVT<PoolObjectsKVT> {
public:
    /// None if what was parked under the template's name is no `T`.
    template <class T>
    engine::Ref<T> Spawn(const engine::Ref<T>& prefab, engine::Vec3 position = {}, engine::Quat rotation = {}) {
        return GetNewObject(*prefab, position, rotation).template As<T>();
    }

    /// At the parent's origin and turned like it, but with its own world scale.
    template <class T>
    engine::Ref<T> Spawn(const engine::Ref<T>& prefab, engine::Ref<engine::SceneObject> parent) {
        return SpawnUnder(*prefab, parent).template As<T>();
    }

    engine::Ref<RecyclableObjectKVT> GetNewObject(const RecyclableObjectKVT& prefab, engine::Vec3 position,
                                                  engine::Quat rotation);
    /// Parks the object without telling it or its listener; nothing is destroyed.
    void Destroy(RecyclableObjectKVT& item);

private:
    engine::Ref<RecyclableObjectKVT> SpawnUnder(const RecyclableObjectKVT& prefab,
                                                engine::Ref<engine::SceneObject> parent);
    void Enqueue(RecyclableObjectKVT& item);
    engine::Ref<RecyclableObjectKVT> Dequeue(const std::string& poolName);

    std::unordered_map<std::string, std::queue<engine::Ref<RecyclableObjectKVT>>> instantiatedObjects;
};

}  // namespace NQExtension
