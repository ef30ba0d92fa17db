#pragma once

#include "foundation/core/RecyclableObjectKVT.h"

namespace NQExtension::inline UI {

/// Shows one element of a list. It is pooled, so it must set all that can be seen each time it is given data.
template <class T>
class ItemViewKVT : public RecyclableObjectKVT {
public:
    const T& HoldingData() const { return holdingData; }
    int Index() const { return itemIndex; }

    /// An override calls this one too.
    virtual void SetData(const T& data, int index) {
        holdingData = data;
        itemIndex = index;
        RefreshView();
    }

    virtual void RefreshView() {}

private:
    T holdingData{};
    int itemIndex = 0;
};

class ISelectable {
public:
    virtual ~ISelectable() = default;
    virtual void SetSelect(bool selected) = 0;
};

/// Keeps one `ISelectable` selected.
template <class T>
class ItemSelector {
public:
    engine::Ref<T> Selecting() const { return selecting; }

    void Select(engine::Ref<T> item) {
        if (selecting) selecting->SetSelect(false);
        selecting = item;
        item->SetSelect(true);
    }

private:
    engine::Ref<T> selecting;
};

}  // namespace NQExtension::inline UI
