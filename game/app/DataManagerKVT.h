#pragma once

#include <string>
#include <string_view>

#include "foundation/core/Singleton.h"
#include "game/Prelude.h"

class IEquipableData;
class ListPickaxeData;
class ListRebirthData;
class ListSkinData;
class ListWorldDataKVT;
class PickaxeData;
class SkinDataKVT;

/// The data hub: loads the catalogues, keeps the player's settings and counters, and relays equipment changes.
class DataManagerKVT : public Singleton<DataManagerKVT> {
public:
    static void Describe(Fields<DataManagerKVT>& fields);

    /// There is a hub, and it has all its lists.
    static bool HasLoaded() { return Ins() && Ins()->IsLoaded; }

    /// How far the camera is, from 0 for the nearest to 1 for the farthest.
    float FOVSeting() const;
    void SetFOVSeting(float value);
    float SensitiveSeting() const;
    void SetSensitiveSeting(float value);
    bool IsTPS() const;
    void SetIsTPS(bool value);
    static std::string_view GetViewName(bool isTps) { return isTps ? "tps" : "fps"; }
    std::string_view CurrentViewName() const { return GetViewName(IsTPS()); }
    bool IsSelectedView() const;
    void SetIsSelectedView(bool value);
    bool RoleSelected() const;
    void SetRoleSelected(bool value);
    bool EventSelected() const;
    void SetEventSelected(bool value);

    bool IsAutoAttack() const { return autoAttack; }
    void SetIsAutoAttack(bool value);
    void ToggleAutoAttack() { SetIsAutoAttack(!autoAttack); }
    /// Whether the switch has been unlocked.
    bool AutoAttackEnabled() const;
    void SetAutoAttackEnabled(bool value);

    /// Whether the player has ever brought a worker home.
    bool IsCompleteStealTutorial() const { return completeStealTutorial; }
    void SetIsCompleteStealTutorial(bool value);
    void CompleteTutorial();
    /// How many workers the player has brought home.
    int StealCount() const;
    void SetStealCount(int value);
    int WinCount() const;
    void SetWinCount(int value);
    int SavedCount() const;
    void SetSavedCount(int value);

    void OnStart() override;

    static inline Event<float> OnChangeFOV;
    static inline Event<float> OnChangeSensitive;
    static inline Event<bool> OnChangeView;
    static inline Event<bool> OnChangeAuto;
    static inline Event<Ref<SkinDataKVT>> OnChangeUsingSkin;
    static inline Event<Ref<PickaxeData>> OnChangePickaxe;

    Ref<ListSkinData> ShopSkins;
    Ref<ListSkinData> Weapons;
    Ref<ListSkinData> Wings;
    Ref<ListWorldDataKVT> Worlds;
    Ref<ListRebirthData> Rebirth;
    Ref<ListPickaxeData> Pickaxes;
    bool IsLoaded = false;
    float MoneyMult = 1;  ///< That of the last rebirth owned.

private:
    Routine IELoad();
    void UpdateIncomeMult();
    void OnChangeUsing(const std::string& groupId, Ref<IEquipableData> data);

    float fovScrollSensitive = 0;
    bool autoAttack = false;
    bool completeStealTutorial = false;
};
