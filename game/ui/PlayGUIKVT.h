#pragma once

#include <string_view>

#include "foundation/core/BigNumberKVT.h"
#include "foundation/gui/BaseGUI.h"
#include "game/Prelude.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace NQExtension {
class TogglerGroupKVT;
}

/// The buttons that stay on top of play.
class PlayGUIKVT : public BaseGUI {
public:
    static void Describe(Fields<PlayGUIKVT>& fields);

    void OnStart() override;
    void OnLateUpdate() override;

    /// After the triggers, which secure a worker.
    static constexpr int UpdateOrder = 1;

private:
    /// Each press is reported under the id.
    void Bind(Button& button, std::string_view id, void (*action)());

    Ref<Button> pauseButton;
    Ref<Button> refreshButton;
    Ref<Button> collectionButton;
    Ref<SceneObject> dropButton;  ///< Shown while the carried worker is not secured.
    Ref<Button> skinButton;
    Ref<Button> pickaxeButton;
    Ref<Button> rebirthButton;
    Ref<Button> eventButton;
};

/// Unlocks auto attack for an ad, and from then on switches it.
class AutoAttackToggler : public Component {
public:
    static void Describe(Fields<AutoAttackToggler>& fields);
    void OnStart() override;

private:
    void Click();

    Ref<Button> button;
    Ref<SceneObject> ads;  ///< The badge, until it is unlocked.
    Ref<TogglerGroupKVT> toggler;
};

/// A dot that tells that something is within reach.
class MoneyNoti : public Component {
public:
    static void Describe(Fields<MoneyNoti>& fields);
    void OnStart() override;

protected:
    virtual bool IsWithinReach() const = 0;
    void Check();

    BigNumberKVT currentMoney;

private:
    Ref<TogglerGroupKVT> toggler;
};

class PickaxeNoti : public MoneyNoti {
    bool IsWithinReach() const override;
};

class RebirthNoti : public MoneyNoti {
    void OnStart() override;
    bool IsWithinReach() const override;
};

/// Keeps a label on the total play time. It hides itself as it starts.
class TimeDisplayPMR : public Component {
public:
    static void Describe(Fields<TimeDisplayPMR>& fields);
    void OnStart() override;

private:
    Ref<Label> timeText;
};
