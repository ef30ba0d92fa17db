/*
 * Loads a world's scene in a routine: the player is parked far off, the scene is swapped, and
 * events tell the rest of the game before the player is freed again. LoadWorld only starts that
 * routine and returns long before the scene is there, so whatever needs the new world belongs in
 * finish or in a listener of OnLoadWorldComplete.
 */
#include "game/world/WorldLoaderKVT.h"

#include "controller/SimpleCharacterControllerKVT.h"
#include "engine/scene/Scenes.h"
#include "foundation/gui/GUIControllerKVT.h"
#include "game/actors/PlayerKVT.h"
#include "game/app/Game.h"
#include "game/app/GameplayManagerKVT.h"
#include "game/world/WorldDataKVT.h"
#include "services/loading/LoadingGUI.h"

namespace {

const Register<WorldLoaderKVT> classes;

void Park(PlayerKVT& player) {
    player.controller->SetPosition(Vec3{9999}, {});
    player.IsActivated = false;
    player.controller->Deactive();
    GameplayManagerKVT::Ins()->ResetPlayerParent();
}

}  // namespace

void WorldLoaderKVT::LoadWorld(Ref<WorldDataKVT> world, Callback<> finish) {
    StartRoutine(IELoadWorld(world, std::move(finish)));
}

Routine WorldLoaderKVT::IELoadWorld(Ref<WorldDataKVT> world, Callback<> finish) {
    OnLoadWorldStart.Raise();
    Log::Info("Load World: " + world->ID);
    currentWorld = world;
    Park(*Player());
    ShowLoadGUI();

    co_await RealSeconds(1);
    co_await Scenes::Load(world->Name);
    co_await RealSeconds(1);

    CloseLoadGUI();
    // Set only after CloseLoadGUI: both screen helpers read the flag, so the first load neither
    // opens nor closes a screen.
    IsInitialized = true;
    OnLoadedNewWorld.Raise();
    OnLoadWorldComplete.Raise(world);
    Player()->IsActivated = true;
    Player()->controller->Active();
    finish();
    Log::Info("loaded world");
}

void WorldLoaderKVT::ShowLoadGUI() const {
    if (IsInitialized) OpenScreen<API::LoadWorldGUIPMRKVT>();
}

void WorldLoaderKVT::CloseLoadGUI() const {
    if (IsInitialized) GUIControllerKVT::Ins()->Close<API::LoadWorldGUIPMRKVT>();
}
