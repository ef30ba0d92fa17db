/*
 * Reuses scene objects through one first-in, first-out queue per pool name. GetNewObject takes a
 * parked object or clones the template, and Destroy parks it again; isInPool records which side an
 * object is on.
 */
#include "foundation/core/PoolObjectsKVT.h"

#include "engine/scene/Scenes.h"

namespace NQExtension {

using namespace engine;

Ref<RecyclableObjectKVT> PoolObjectsKVT::GetNewObject(const RecyclableObjectKVT& prefab, Vec3 position, Quat rotation) {
    Ref<RecyclableObjectKVT> item = Dequeue(prefab.PoolName());
    if (item) {
        item->Object().SetPosition(position);
        item->Object().SetRotation(rotation);
    } else {
        item = InstantiateComponent(prefab, {.position = position, .rotation = rotation}).As<RecyclableObjectKVT>();
        // The clone takes the template's pool name, so that Destroy parks it where the next
        // request for that template looks.
        item->SetPoolName(prefab.PoolName());
    }
    item->Object().SetActive(true);
    item->isInPool = false;
    // Comes last, so the object is already placed, active and marked as in use when it is told.
    item->OnSpawn();
    return item;
}

Ref<RecyclableObjectKVT> PoolObjectsKVT::SpawnUnder(const RecyclableObjectKVT& prefab, Ref<SceneObject> parent) {
    const Ref<RecyclableObjectKVT> item = GetNewObject(prefab, {}, {});
    SceneObject& spawned = item->Object();
    if (parent) spawned.SetParent(parent);
    // The local pose is reset after the parent is set, because it is relative to that parent.
    spawned.SetLocalPosition({});
    spawned.SetLocalRotation({});
    return item;
}

void PoolObjectsKVT::Destroy(RecyclableObjectKVT& item) {
    // Parking an object twice would queue it twice and hand it to two users at once.
    if (item.isInPool) return;
    item.isInPool = true;
    item.Object().SetActive(false);
    item.Object().SetParent(Object());
    Enqueue(item);
}

void PoolObjectsKVT::Enqueue(RecyclableObjectKVT& item) { instantiatedObjects[item.PoolName()].emplace(item); }

Ref<RecyclableObjectKVT> PoolObjectsKVT::Dequeue(const std::string& poolName) {
    const auto parked = instantiatedObjects.find(poolName);
    if (parked == instantiatedObjects.end() || parked->second.empty()) return {};
    const Ref<RecyclableObjectKVT> oldest = parked->second.front();
    parked->second.pop();
    return oldest;
}

}  // namespace NQExtension
