#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/BigNumberKVT.h"
#include "foundation/core/ListBaseDataKVT.h"
#include "foundation/core/LockedFeatureDataKVT.h"
#include "foundation/core/RandomExtensionKVT.h"
#include "game/Prelude.h"
#include "game/workers/Rarity.h"

class CharacterModelKVT;
class HoldableItem;

/// Something of which one in each group is equipped.
class IEquipableData {
public:
    virtual ~IEquipableData() = default;
    virtual const std::string& GetID() const = 0;
    virtual const std::string& GetGroupID() const = 0;
};

namespace IEquiptableExtension {

inline Event<std::string, Ref<IEquipableData>> OnChangeEquiping;  ///< With the group's ID.

std::string GetUsingKey(const std::string& groupID);
/// Empty while nothing has been chosen.
std::string UsingID(const std::string& groupID);
bool IsUsing(const IEquipableData& data);
void Use(IEquipableData& data);

/// The one that is equipped, or else the first.
template <class T>
Ref<T> UsingData(const std::vector<Ref<T>>& list) {
    for (const Ref<T>& data : list) {
        if (IsUsing(*data)) return data;
    }
    return list.empty() ? nullptr : list.front();
}

/// Whether it is the one of its list that is worn or held, which is the first until the player chooses.
template <class T>
bool IsInUse(const T& data, const std::vector<Ref<T>>& list) {
    return UsingData(list) == &data;
}

}  // namespace IEquiptableExtension

/// Equipment that is sold for ad tokens, and put on as it is bought.
class ShopDataKVT : public LockedFeatureDataKVT, public IEquipableData {
public:
    static void Describe(Fields<ShopDataKVT>& fields);

    void Own(std::string_view placement) override;
    const std::string& GetID() const override { return ID; }
    const std::string& GetGroupID() const override { return GroupID; }

    std::string GroupID;  ///< The ID of the list it is in.
    int AdPrice = 0;
};

/// The look of a character or a worker.
class SkinDataKVT : public ShopDataKVT {
public:
    static void Describe(Fields<SkinDataKVT>& fields);

    Ref<CharacterModelKVT> ModelPrefab;
};

class PickaxeData : public LockedFeatureDataKVT, public IEquipableData {
public:
    static void Describe(Fields<PickaxeData>& fields);

    /// Does not equip it.
    void Own(std::string_view placement) override;
    const std::string& GetID() const override { return ID; }
    const std::string& GetGroupID() const override { return GroupID; }

    std::string GroupID;  ///< The ID of the list it is in.
    ::Rarity Rarity = ::Rarity::Common;
    int Damage = 1;
    int Luck = 0;  ///< The rung of the worker ladder that its drops gather around.
    BigNumberKVT Price;
    Ref<HoldableItem> HoldablePrefab;
    DistancePowerConfig PowerConfig;
};

class ListSkinData : public ListBaseDataKVT<SkinDataKVT> {
public:
    Ref<SkinDataKVT> LockedSkin() const;
    std::vector<Ref<SkinDataKVT>> GetLockedSkins() const;
    std::vector<Ref<SkinDataKVT>> GetCanOwnSkins() const;
    std::vector<Ref<SkinDataKVT>> OwnedSkins() const;
    bool HasNewItem() const { return false; }
};

/// From the weakest to the strongest. Each query may find none.
class ListPickaxeData : public ListBaseDataKVT<PickaxeData> {
public:
    /// The first that is not owned.
    Ref<PickaxeData> GetFirstLock() const;
    Ref<PickaxeData> GetLastOwn() const;
    Ref<PickaxeData> GetLastUnlock() const;
};

class ListEquipableExtension : public Component {};
