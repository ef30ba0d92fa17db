/*
 * Leads the player from the title screen into the game. Play starts loading the world and leaves
 * PlayIntro as the callback; the cutscene in turn is given a callback that opens the name screen
 * and the play screen. Confirming a name then opens the tutorial.
 */
#include "game/ui/StartScreens.h"

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "foundation/core/StringExtensionKVT.h"
#include "game/app/DataManagerKVT.h"
#include "game/app/Game.h"
#include "game/app/GameplayManagerKVT.h"
#include "game/ui/PlayGUIKVT.h"
#include "game/world/WorldDataKVT.h"
#include "game/world/WorldLoaderKVT.h"
#include "game/world/WorldManagerKVT.h"

namespace {
const Register<HomeGUIKVT, NameGUIKVT, TutorialGUIKVT, AgeGUIKVT> classes;
}

void HomeGUIKVT::Describe(Fields<HomeGUIKVT>& fields) {
    fields.Include<BasePauseGUI>().Add("playButton", &HomeGUIKVT::playButton);
}

void HomeGUIKVT::OnStart() { playButton->OnClick.Add(this, &HomeGUIKVT::Play); }

void HomeGUIKVT::Play() {
    WorldLoaderKVT::Ins()->LoadWorld(DataManagerKVT::Ins()->Worlds->GetWorldToPlay(), {this, &HomeGUIKVT::PlayIntro});
    Close();
}

void HomeGUIKVT::PlayIntro() {
    const auto askName = [] {
        OpenScreen<NameGUIKVT>();
        OpenScreen<PlayGUIKVT>();
    };
    GameplayManagerKVT::Ins()->RoomManager->PlayCutScene({this, askName});
}

void NameGUIKVT::Describe(Fields<NameGUIKVT>& fields) {
    fields.Include<BaseGUI>();
    fields.Add("nameField", &NameGUIKVT::nameField).Add("confirmButton", &NameGUIKVT::confirmButton);
}

void NameGUIKVT::OnStart() { confirmButton->OnClick.Add(this, &NameGUIKVT::Confirm); }

void NameGUIKVT::Open() {
    BaseGUI::Open();
    // The suggestion is never empty, so a player who changes nothing still gets past the check in
    // Confirm.
    nameField->SetText("Player" + StringExtensionKVT::FillBefore(std::to_string(Random::Range(1, 1000)), "0", 5));
}

void NameGUIKVT::Confirm() {
    // With an empty field the press does nothing and the screen stays open.
    if (nameField->Text().empty()) return;
    OpenScreen<TutorialGUIKVT>();
    Close();
}
