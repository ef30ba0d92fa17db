/*
 * Stores which item of each group is equipped, and answers questions about what is locked,
 * unlocked or owned. The choice is one saved ID per group, so equipping an item replaces the
 * previous one with no separate step to take it off. Owning shop equipment also equips it through
 * Use, whereas owning a pickaxe leaves the choice alone. The list queries look through the items
 * afresh on each call, in list order.
 */
#include "game/economy/Equipment.h"

#include "engine/core/Prefs.h"
#include "foundation/core/ListExtensionKVT.h"
#include "game/actors/CharacterGraphicKVT.h"
#include "game/app/Game.h"
#include "game/workers/ItemStorageKVT.h"

namespace {

const Register<SkinDataKVT, PickaxeData, ListSkinData, ListPickaxeData, ListEquipableExtension> classes;

template <class T, class Predicate>
std::vector<Ref<T>> Where(std::vector<Ref<T>> list, Predicate keep) {
    // Works on its own copy of the vector, so the list's Datas stays whole, and keeps the order.
    std::erase_if(list, [&](const Ref<T>& item) { return !keep(*item); });
    return list;
}

}  // namespace

std::string IEquiptableExtension::GetUsingKey(const std::string& groupID) { return "equiping_id_" + groupID; }
std::string IEquiptableExtension::UsingID(const std::string& groupID) { return Prefs::GetString(GetUsingKey(groupID)); }
bool IEquiptableExtension::IsUsing(const IEquipableData& data) { return UsingID(data.GetGroupID()) == data.GetID(); }

void IEquiptableExtension::Use(IEquipableData& data) {
    // Saved before the event, so that a listener that asks IsUsing gets the new answer.
    Prefs::SetString(GetUsingKey(data.GetGroupID()), data.GetID());
    OnChangeEquiping.Raise(data.GetGroupID(), data);
}

void ShopDataKVT::Describe(Fields<ShopDataKVT>& fields) {
    fields.Include<LockedFeatureDataKVT>();
    fields.Add("GroupID", &ShopDataKVT::GroupID).Add("AdPrice", &ShopDataKVT::AdPrice);
}

void ShopDataKVT::Own(std::string_view placement) {
    LockedFeatureDataKVT::Own(placement);
    Track("own_shop", {{"id", ID}});
    IEquiptableExtension::Use(*this);
}

void SkinDataKVT::Describe(Fields<SkinDataKVT>& fields) {
    fields.Include<ShopDataKVT>();
    fields.Add("ModelPrefab", &SkinDataKVT::ModelPrefab);
}

void PickaxeData::Describe(Fields<PickaxeData>& fields) {
    using Self = PickaxeData;
    // Pickaxes do not derive from ShopDataKVT, so GroupID is added here again.
    fields.Include<LockedFeatureDataKVT>();
    fields.Add("GroupID", &Self::GroupID).Add("Rarity", &Self::Rarity).Add("Damage", &Self::Damage);
    fields.Add("Luck", &Self::Luck).Add("Price", &Self::Price).Add("HoldablePrefab", &Self::HoldablePrefab);
    fields.Add("PowerConfig", &Self::PowerConfig);
}

void PickaxeData::Own(std::string_view placement) {
    LockedFeatureDataKVT::Own(placement);
    Track("own_pickaxe", {{"id", ID}});
}

Ref<SkinDataKVT> ListSkinData::LockedSkin() const { return ListExtensionKVT::FirstElement(GetLockedSkins()); }

std::vector<Ref<SkinDataKVT>> ListSkinData::GetLockedSkins() const {
    return Where(Datas, [](const SkinDataKVT& skin) { return !skin.IsUnlocked(); });
}

std::vector<Ref<SkinDataKVT>> ListSkinData::GetCanOwnSkins() const {
    return Where(Datas, [](const SkinDataKVT& skin) { return skin.IsUnlocked() && !skin.IsOwned(); });
}

std::vector<Ref<SkinDataKVT>> ListSkinData::OwnedSkins() const {
    return Where(Datas, [](const SkinDataKVT& skin) { return skin.IsOwned(); });
}

// Lock here means not owned: with A owned, B unlocked but not owned and C locked, this finds B,
// GetLastOwn finds A and GetLastUnlock finds B.
Ref<PickaxeData> ListPickaxeData::GetFirstLock() const {
    return ListExtensionKVT::FirstElement(Where(Datas, [](const PickaxeData& pickaxe) { return !pickaxe.IsOwned(); }));
}

Ref<PickaxeData> ListPickaxeData::GetLastOwn() const {
    return ListExtensionKVT::FindLast(Datas, [](const auto& pickaxe) { return pickaxe->IsOwned(); });
}

Ref<PickaxeData> ListPickaxeData::GetLastUnlock() const {
    return ListExtensionKVT::FindLast(Datas, [](const auto& pickaxe) { return pickaxe->IsUnlocked(); });
}
