/*
 * Readies a loaded world for play, then copies the player's position into a shared field and polls
 * the debug keys on each update. InitMap must run before RefreshPosition, which relies on the
 * house chosen there.
 */
#include "game/app/GameplayManagerKVT.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "engine/tween/Tween.h"
#include "foundation/core/BigNumberKVT.h"
#include "game/actors/PlayerKVT.h"
#include "game/app/Game.h"
#include "game/workers/ItemStorageKVT.h"
#include "game/world/WorldDataKVT.h"
#include "game/world/WorldManagerKVT.h"

namespace {
const Register<GameplayManagerKVT> classes;
}

void GameplayManagerKVT::Describe(Fields<GameplayManagerKVT>& fields) {
    fields.Add("player", &GameplayManagerKVT::player);
}

void GameplayManagerKVT::InitMap(Ref<WorldManagerKVT> roomManager) {
    RoomManager = roomManager;
    Log::Info("Init map");
    // The player's house is picked and set up before InitBot, so the player gets a house before
    // the bots move in.
    PlayerHouse = roomManager->GetEmptyHouse();
    PlayerHouse->InitPlayerHouse();
    player->SetPosition(PlayerHouse->StartPoint);
    roomManager->InitBot();
    OnInitMap.Raise(roomManager);
    // On the first map, listeners of OnInitMap still see IsInitialized as false; it turns true 3
    // seconds later.
    tween::DelayedCall(this, 3, [this] {
        IsInitialized = true;
        Log::Info("Initialized");
    });
}

void GameplayManagerKVT::RefreshPosition() {
    if (player->workerCollector->HasUnsecuredWorker()) return Notify("Cant reset position!");
    player->SetPosition(PlayerHouse->BackPoint);
}

void GameplayManagerKVT::ResetPlayerParent() { player->Object().SetParent(Object()); }

void GameplayManagerKVT::OnUpdate() {
    playerPos = player->Position();
    ReadDebugKeys();
}

void GameplayManagerKVT::ReadDebugKeys() {
    // Setting the same time scale again on each update changes nothing, so holding the keys is
    // enough here. The gifts below use WasPressed instead, so that a digit held down together with
    // C pays once and not on every update.
    if (Input::IsHeld(Key::F)) {
        if (Input::IsHeld(Key::Digit1)) Time::SetScale(0.1f);
        if (Input::IsHeld(Key::Digit2)) Time::SetScale(1);
        if (Input::IsHeld(Key::Digit3)) Time::SetScale(5);
    }
    if (!Input::IsHeld(Key::C) || !CurrentWorld()) return;
    const std::pair<Key, BigNumberKVT> gifts[] = {
        {Key::Digit1, {1000, 0}}, {Key::Digit2, {100000, 0}},  {Key::Digit3, {10, 2}},
        {Key::Digit4, {100, 2}},  {Key::Digit5, {100000, 10}},
    };
    for (const auto& [key, amount] : gifts) {
        if (Input::WasPressed(key)) CurrentWorld()->Get(amount, 2);
    }
}
