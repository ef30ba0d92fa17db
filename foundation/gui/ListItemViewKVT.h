#pragma once

#include <utility>
#include <vector>

#include "foundation/core/ComponentExtensionKVT.h"
#include "foundation/core/PoolObjectsKVT.h"
#include "foundation/gui/ItemViewKVT.h"

namespace NQExtension::inline UI {

/// What the two list views share: pooled item views `T` under one parent, each showing an `S`.
template <class T, class S>
class BaseListViewKVT : public engine::Component {
public:
    static void Describe(engine::Fields<BaseListViewKVT>& fields) {
        fields.Add("prefab", &BaseListViewKVT::prefab).Add("itemParent", &BaseListViewKVT::itemParent);
    }

    /// The one at that position, or else a new one at the end.
    engine::Ref<T> GetItem(int index) {
        return index >= 0 && index < std::ssize(usingItems) ? usingItems[index] : SpawnItem();
    }

    engine::Ref<T> SpawnItem() {
        const engine::Ref<T> item = PoolObjectsKVT::Ins()->Spawn(prefab, itemParent);
        item->Object().SetLocalScale(engine::Vec3(1));
        OnItemSpawned(item);
        usingItems.push_back(item);
        return item;
    }

    void AddItem(const S& data) {
        const int index = static_cast<int>(usingItems.size());
        SpawnItem()->SetData(data, index);
    }

    /// The others keep their indices. One that is not in this list is ignored.
    void Remove(engine::Ref<T> item) {
        if (!ComponentExtensionKVT::ContainComponent(usingItems, item)) return;
        ComponentExtensionKVT::PopComponent(usingItems, item)->Recycle();
    }

    void Clear() { PoolExtension::Recyle(usingItems); }

    void RefreshView() {
        for (const engine::Ref<T>& item : usingItems) item->RefreshView();
    }

    const std::vector<engine::Ref<T>>& UsingItems() const { return usingItems; }

protected:
    /// Every element has been shown.
    virtual void OnDisplayed() {}
    /// Before the item has its data. It may have served before, and still have that time's listeners.
    virtual void OnItemSpawned(engine::Ref<T> /*item*/) {}
    virtual void OnItemDisplayed(engine::Ref<T> /*item*/, int /*index*/) {}

    void DisplayItem(const S& data, int index) {
        const engine::Ref<T> item = GetItem(index);
        item->SetData(data, index);
        OnItemDisplayed(item, index);
    }

    std::vector<engine::Ref<T>> usingItems;

private:
    engine::Ref<T> prefab;
    engine::Ref<engine::SceneObject> itemParent;
};

/// Shows all elements at once.
template <class T, class S>
class ListItemViewKVT : public BaseListViewKVT<T, S> {
public:
    /// Replaces what is shown.
    template <class Range = std::vector<S>>
    void Display(const Range& datas) {
        this->Clear();
        int index = 0;
        for (const auto& data : datas) this->DisplayItem(data, index++);
        this->OnDisplayed();
    }
};

/// Reveals the elements one by one, for as long as its object is active.
template <class T, class S>
class DelayListItemViewKVT : public BaseListViewKVT<T, S> {
public:
    static void Describe(engine::Fields<DelayListItemViewKVT>& fields) {
        fields.template Include<BaseListViewKVT<T, S>>().Add("timeDelay", &DelayListItemViewKVT::timeDelay);
    }

    /// Replaces what is shown or being revealed. Does nothing while the object is inactive.
    void Display(std::vector<S> datas) {
        this->StopAllRoutines();
        this->StartRoutine(IEDisplay(std::move(datas)));
    }

private:
    engine::Routine IEDisplay(std::vector<S> datas) {
        this->Clear();
        int index = 0;
        for (const S& data : datas) {
            this->DisplayItem(data, index++);
            co_await engine::RealSeconds(timeDelay);
        }
        this->OnDisplayed();
    }

    float timeDelay = 0;  ///< Real seconds after each element.
};

}  // namespace NQExtension::inline UI
