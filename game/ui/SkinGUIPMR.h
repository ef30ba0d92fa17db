#pragma once

#include "foundation/gui/ListItemViewKVT.h"
#include "game/Prelude.h"
#include "services/ads/ShowMrecGUI.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class AdsTxt;
class SkinDataKVT;

/// The card of one skin, on which it is bought with ad tokens and put on.
class SkinItemPMR : public ItemViewKVT<Ref<SkinDataKVT>> {
public:
    static void Describe(Fields<SkinItemPMR>& fields);

    void SetData(const Ref<SkinDataKVT>& data, int index) override;
    void RefreshView() override;
    /// Also puts it on.
    void Own();
    void Use();
    void OnStart() override;

    Callback<Ref<SkinItemPMR>> OnSelected;
    bool isSelecting = false;

private:
    void Get();

    Ref<Image> avatarImage;
    Ref<SceneObject> usingGroup;
    Ref<Button> getButton;
    Ref<Button> useButton;
    Ref<AdsTxt> adsText;
};

class SelectSkinListPMR : public ListItemViewKVT<SkinItemPMR, Ref<SkinDataKVT>> {
public:
    /// For one rewarded ad. Both do nothing while no skin is selected.
    void GetSelecting();
    void UseSelecting();

    Ref<SkinItemPMR> selectingSkin;
};

class SkinGUIPMR : public API::ShowMrecGUI {
public:
    static void Describe(Fields<SkinGUIPMR>& fields);

    void Open() override;
    std::string_view Location() const override { return "skin"; }

private:
    Ref<SelectSkinListPMR> list;
};
