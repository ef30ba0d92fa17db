#pragma once

#include "foundation/gui/BaseGUI.h"
#include "game/Prelude.h"

namespace engine {
class Button;
class TextInput;
}  // namespace engine

/// A title screen. Its button loads the world, plays the intro, and then asks for a name.
class HomeGUIKVT : public BasePauseGUI {
public:
    static void Describe(Fields<HomeGUIKVT>& fields);
    void OnStart() override;

private:
    void Play();
    void PlayIntro();

    Ref<Button> playButton;
};

/// Suggests a name, and goes on to the tutorial once there is one. The name is not kept.
class NameGUIKVT : public BaseGUI {
public:
    static void Describe(Fields<NameGUIKVT>& fields);

    void Open() override;
    void OnStart() override;

private:
    void Confirm();

    Ref<TextInput> nameField;
    Ref<Button> confirmButton;
};

class TutorialGUIKVT : public BasePauseGUI {};
class AgeGUIKVT : public BasePauseGUI {};
