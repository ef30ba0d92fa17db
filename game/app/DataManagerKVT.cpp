/*
 * Loads the catalogue lists one after another at start, keeps the player's settings and counters
 * in the stored preferences, and passes equipment changes on by catalogue. Most settings are read
 * from the preferences at each call. The auto-attack switch and the steal tutorial flag are also
 * held in fields, which are filled at start, so their setters must write both places. Code that
 * needs the lists has to check IsLoaded first.
 */
#include "game/app/DataManagerKVT.h"

#include "engine/content/Resources.h"
#include "engine/core/Prefs.h"
#include "foundation/core/PlayerPrefsExtension.h"
#include "game/app/PlayerPrefKeysKVT.h"
#include "game/economy/Equipment.h"
#include "game/houses/RebirthData.h"
#include "game/world/WorldDataKVT.h"

using namespace PlayerPrefKeysKVT;
using PlayerPrefsExtension::GetBool;
using PlayerPrefsExtension::SetBool;

namespace {

const Register<DataManagerKVT> classes;

// Waits for one asset and stores it through `list`; "/Skins" loads "Datas/_List/Skins". The
// pointer is written only after the wait, so its target must still exist then. IELoad passes
// members of the hub.
template <class T>
Routine IELoadList(std::string subPath, Ref<T>* list) {
    const auto request = Resources::LoadAsync<T>("Datas/_List" + subPath);
    co_await request;
    *list = request.Result();
}

}  // namespace

void DataManagerKVT::Describe(Fields<DataManagerKVT>& fields) {
    fields.Add("fovScrollSensitive", &DataManagerKVT::fovScrollSensitive);
}

void DataManagerKVT::OnStart() {
    RebirthData::OnClaimed.Add(this, &DataManagerKVT::UpdateIncomeMult);
    IEquiptableExtension::OnChangeEquiping.Add(this, &DataManagerKVT::OnChangeUsing);
    StartRoutine(IELoad());
    completeStealTutorial = PlayerPrefsExtension::GetBool(PlayerPrefKeysKVT::COMPLETE_STEAL_TUTORIAL);
    autoAttack = GetBool(IS_AUTO_ATTACK);
}

Routine DataManagerKVT::IELoad() {
    IsLoaded = false;
    co_await IELoadList("/Skins", &ShopSkins);
    co_await IELoadList("/Weapons", &Weapons);
    co_await IELoadList("/Wings", &Wings);
    co_await IELoadList("/Worlds", &Worlds);
    co_await IELoadList("/Pickaxes", &Pickaxes);
    // Needs the pickaxe list, so it has to stay below that load. With no list or no owned pickaxe
    // nothing is unlocked.
    if (const auto best = Pickaxes ? Pickaxes->GetLastOwn() : nullptr) best->UnlockNextFeatures();
    co_await IELoadList("/Rebirth Database", &Rebirth);
    // A claim raised before the rebirth list arrived could only set the multiplier to 1, so it is
    // worked out again here, before IsLoaded tells others that the data is ready.
    UpdateIncomeMult();
    IsLoaded = true;
    Log::Info("LoadedData");
}

void DataManagerKVT::UpdateIncomeMult() {
    // Runs on each claim as well as from IELoad, so the list may still be null. A missing list or
    // no owned rebirth gives a multiplier of 1, which leaves income unchanged.
    const auto last = Rebirth ? Rebirth->GetLastOwn() : nullptr;
    MoneyMult = last ? last->MoneyMult : 1;
}

// The group is recognised by the ID of a loaded list, so a change that comes before its list is
// loaded is dropped. Other groups, such as weapons and wings, raise no event here.
void DataManagerKVT::OnChangeUsing(const std::string& groupId, Ref<IEquipableData> data) {
    if (ShopSkins && groupId == ShopSkins->ID) {
        if (const auto skin = data.As<SkinDataKVT>()) OnChangeUsingSkin.Raise(skin);
    } else if (Pickaxes && groupId == Pickaxes->ID) {
        OnChangePickaxe.Raise(data.As<PickaxeData>());
    }
}

// The clamp applies on reading only. The setter stores and announces the value as given, so after
// 1.2 is set listeners receive 1.2 while this returns 1.
float DataManagerKVT::FOVSeting() const { return Clamp01(Prefs::GetFloat(FOV_SETING)); }

void DataManagerKVT::SetFOVSeting(float value) {
    Prefs::SetFloat(FOV_SETING, value);
    OnChangeFOV.Raise(value);
}

float DataManagerKVT::SensitiveSeting() const { return Prefs::GetFloat(SENSITIVE_SETING, 0.5f); }

void DataManagerKVT::SetSensitiveSeting(float value) {
    Prefs::SetFloat(SENSITIVE_SETING, value);
    OnChangeSensitive.Raise(value);
}

bool DataManagerKVT::IsTPS() const { return GetBool(IS_TPS, true); }

void DataManagerKVT::SetIsTPS(bool value) {
    SetBool(IS_TPS, value);
    OnChangeView.Raise(value);
}

void DataManagerKVT::SetIsAutoAttack(bool value) {
    SetBool(IS_AUTO_ATTACK, value);
    // Set before the event is raised, so a listener that asks IsAutoAttack gets the new value.
    autoAttack = value;
    OnChangeAuto.Raise(value);
}

void DataManagerKVT::SetIsCompleteStealTutorial(bool value) {
    SetBool(COMPLETE_STEAL_TUTORIAL, value);
    completeStealTutorial = value;
}

void DataManagerKVT::CompleteTutorial() {
    // Only the first completion writes to the preferences; later calls do nothing.
    if (!completeStealTutorial) SetIsCompleteStealTutorial(true);
}

bool DataManagerKVT::IsSelectedView() const { return GetBool(IS_SELECTED_VIEW); }
void DataManagerKVT::SetIsSelectedView(bool value) { SetBool(IS_SELECTED_VIEW, value); }
bool DataManagerKVT::RoleSelected() const { return GetBool(ROLE_SELECTED); }
void DataManagerKVT::SetRoleSelected(bool value) { SetBool(ROLE_SELECTED, value); }
bool DataManagerKVT::EventSelected() const { return GetBool(IS_SELECTED_EVENT); }
void DataManagerKVT::SetEventSelected(bool value) { SetBool(IS_SELECTED_EVENT, value); }
bool DataManagerKVT::AutoAttackEnabled() const { return GetBool(AUTO_ATTACK_ENABLED); }
void DataManagerKVT::SetAutoAttackEnabled(bool value) { SetBool(AUTO_ATTACK_ENABLED, value); }
int DataManagerKVT::StealCount() const { return PlayerPrefsExtension::GetCount(STEAL_COUNT); }
void DataManagerKVT::SetStealCount(int value) { Prefs::SetInt(STEAL_COUNT, value); }
int DataManagerKVT::WinCount() const { return PlayerPrefsExtension::GetCount(WIN_COUNT); }
void DataManagerKVT::SetWinCount(int value) { Prefs::SetInt(WIN_COUNT, value); }
int DataManagerKVT::SavedCount() const { return PlayerPrefsExtension::GetCount(SAVED_COUNT); }
void DataManagerKVT::SetSavedCount(int value) { Prefs::SetInt(SAVED_COUNT, value); }
