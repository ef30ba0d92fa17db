#pragma once

#include <vector>

#include "foundation/gui/ListItemViewKVT.h"
#include "game/Prelude.h"
#include "game/workers/Rarity.h"
#include "services/ads/ShowMrecGUI.h"

namespace engine {
class Button;
class Image;
class Label;
class RawImage;
class Sprite;
}  // namespace engine

namespace NQExtension {
class TogglerGroupKVT;
}

class WorkerDataKVT;

/// The tab of one quality.
class IndexTabKVT : public Component, public ISelectable {
public:
    static void Describe(Fields<IndexTabKVT>& fields);

    WorkerQuality Quality() const { return quality; }
    void SetQuality(WorkerQuality value);
    void SetSelect(bool selected) override;
    void OnStart() override;

    Callback<Ref<IndexTabKVT>> OnSelectTab;

private:
    Ref<TogglerGroupKVT> toggler;
    Ref<Image> iconImage;  ///< Keeps its own picture for a quality that has no icon.
    Ref<Button> button;
    bool isSelected = false;
    WorkerQuality quality = WorkerQuality::Normal;
};

/// The cell of one worker, which is a silhouette until the player has owned it.
class WorkerItemKVT : public ItemViewKVT<Ref<WorkerDataKVT>> {
public:
    static void Describe(Fields<WorkerItemKVT>& fields);

    void SetData(const Ref<WorkerDataKVT>& data, int index) override;
    void OnStart() override;

private:
    Ref<Image> avatarImage;
    Ref<RawImage> avatarRaw;
    Ref<Image> bgImage;
    Ref<Label> incomeText;
    std::vector<Ref<Sprite>> bgSprites;  ///< By rarity.
    Color lockColor;
    Ref<Button> getButton;  ///< For testing: hands the worker to the player. It is hidden as the cell starts.
};

class ListWorkerItemKVT : public DelayListItemViewKVT<WorkerItemKVT, Ref<WorkerDataKVT>> {};

/// Every worker of the world, from the lowest income up, on a tab for each quality.
class CollectionGUIKVT : public API::ShowMrecGUI {
public:
    static void Describe(Fields<CollectionGUIKVT>& fields);

    void Open() override;
    std::string_view Location() const override { return "collection"; }
    void OnStart() override;

private:
    void SelectTab(Ref<IndexTabKVT> tab);

    Ref<ListWorkerItemKVT> items;
    Ref<IndexTabKVT> tabPrefab;
    Ref<SceneObject> tabParent;
    std::vector<WorkerQuality> qualities;
    std::vector<Ref<IndexTabKVT>> tabs;
    ItemSelector<IndexTabKVT> selector;
};
