/*
 * Builds a popup with tabs from a list of values and shows the page of the selected one. SetUp
 * makes a tab for each value and listens to it; a click raises the tab's event, and the popup
 * answers by moving the selection and calling Display with that tab's data. Open and SelectTab
 * reach the same handler from code, so SetUp must have filled `tabs` before either is called.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/core/StringExtensionKVT.h"
#include "foundation/gui/BaseGUI.h"
#include "foundation/gui/CanvasUIExtension.h"
#include "foundation/gui/ItemViewKVT.h"

namespace NQExtension::inline GUI {

/// A tab that stands for a `T`, on an object with a button.
template <class T>
class BaseTabKVT : public engine::Component, public ISelectable {
public:
    static void Describe(engine::Fields<BaseTabKVT>& fields) {
        fields.Add("titleText", &BaseTabKVT::titleText)
            .Add("bgImage", &BaseTabKVT::bgImage)
            .Add("selectedSprite", &BaseTabKVT::selectedSprite)
            .Add("unselectedSprite", &BaseTabKVT::unselectedSprite)
            .Add("setBGNativeSize", &BaseTabKVT::setBGNativeSize);
    }

    const T& Data() const { return data; }
    virtual void SetData(const T& value) { data = value; }
    /// An underscore breaks the line.
    void SetTitle(std::string title) { titleText->SetText(StringExtensionKVT::BreakLines(std::move(title))); }

    // Changes only the flag and the sprite and raises no event, so the popup's selector can call
    // it without setting off another selection.
    void SetSelect(bool selected) override {
        isSelected = selected;
        CanvasUIExtension::SetSprite(bgImage, selected ? selectedSprite : unselectedSprite, setBGNativeSize);
    }

    virtual void OnClick() {
        // A click on the selected tab is dropped, so its page is not displayed again. SelectTab
        // does not pass through here, and does display it again.
        if (!isSelected) OnSelect.Raise(this);
    }

    void OnStart() override { GetComponent<engine::Button>()->OnClick.Add(this, &BaseTabKVT::OnClick); }

    engine::Event<engine::Ref<BaseTabKVT>> OnSelect;

private:
    engine::Ref<engine::Label> titleText;
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Sprite> selectedSprite;
    engine::Ref<engine::Sprite> unselectedSprite;
    bool setBGNativeSize = false;
    bool isSelected = false;
    T data{};
};

/// A popup with a row of tabs, one for each of its `Datas`.
template <class T>
class GroupGUIKVT : public BasePopupGUIKVT {
public:
    static void Describe(engine::Fields<GroupGUIKVT>& fields) {
        fields.template Include<BasePopupGUIKVT>()
            .Add("tabPrefab", &GroupGUIKVT::tabPrefab)
            .Add("tabsParent", &GroupGUIKVT::tabsParent);
    }

    void Open() override {
        BasePopupGUIKVT::Open();
        // Each opening goes back to the tab of OpenTabIndex, not to the one that was last in use.
        SelectTab(OpenTabIndex());
    }

    // The index must be that of an existing tab, from 0, as `at` throws for others. Open relies on
    // this too, so Datas has to give at least one value.
    void SelectTab(int index) { OnSelect(tabs.at(index)); }
    void SetPosition(int position) { GoTo(position); }

protected:
    // Read only in SetUp, so a later change in what it returns does not alter the tabs.
    virtual std::vector<T> Datas() const = 0;
    // Matched to Datas by position, and must be at least as long.
    virtual std::vector<std::string> Titles() const = 0;
    /// Shows the page of the tab that was selected.
    virtual void Display(const T& data) = 0;
    virtual int OpenTabIndex() const { return 0; }
    virtual void GoTo(int /*position*/) {}

    void SetUp() override {
        BasePopupGUIKVT::SetUp();
        const std::vector<std::string> titles = Titles();
        for (const T& data : Datas()) {
            const auto tab = engine::Instantiate(tabPrefab, {.parent = tabsParent});
            tab->OnSelect.Add(this, &GroupGUIKVT::OnSelect);
            tab->SetData(data);
            tab->SetSelect(false);
            // The tab is not in the list yet, so the size of the list is this tab's index: 2 for
            // the third tab. A missing title makes `at` throw.
            tab->SetTitle(titles.at(tabs.size()));
            tabs.push_back(tab);
        }
    }

private:
    void OnSelect(engine::Ref<BaseTabKVT<T>> tab) {
        // The selection moves before Display runs, so the tabs already show the new state when the
        // page is built.
        selectedTab.Select(tab);
        Display(tab->Data());
    }

    engine::Ref<BaseTabKVT<T>> tabPrefab;
    engine::Ref<engine::SceneObject> tabsParent;
    std::vector<engine::Ref<BaseTabKVT<T>>> tabs;
    ItemSelector<BaseTabKVT<T>> selectedTab;
};

}  // namespace NQExtension::inline GUI
