/*
 * Keeps a feature's unlocked and owned flags in the preference store, with its authored defaults
 * standing in until something is written. Owning a feature spreads through its chains recursively,
 * and listeners learn of it by the static events, which carry the ID.
 */
#include "foundation/core/LockedFeatureDataKVT.h"

#include "foundation/core/PlayerPrefsExtension.h"

namespace NQExtension {

using namespace engine;

const Register<LockedFeatureDataKVT> classes;

void LockedFeatureDataKVT::Describe(Fields<LockedFeatureDataKVT>& fields) {
    fields.Include<BaseDataKVT>()
        .Add("DefaultUnlocked", &LockedFeatureDataKVT::DefaultUnlocked)
        .Add("DefaultOwned", &LockedFeatureDataKVT::DefaultOwned)
        .Add("FeaturesToUnlock", &LockedFeatureDataKVT::FeaturesToUnlock)
        .Add("FeaturesToOwn", &LockedFeatureDataKVT::FeaturesToOwn);
}

bool LockedFeatureDataKVT::IsUnlocked() const { return PlayerPrefsExtension::GetBool(UNLOCK_KEY(), DefaultUnlocked); }
void LockedFeatureDataKVT::SetIsUnlocked(bool value) { PlayerPrefsExtension::SetBool(UNLOCK_KEY(), value); }

bool LockedFeatureDataKVT::IsOwned() const { return PlayerPrefsExtension::GetBool(OWNED_KEY(), DefaultOwned); }
void LockedFeatureDataKVT::SetIsOwned(bool value) { PlayerPrefsExtension::SetBool(OWNED_KEY(), value); }

void LockedFeatureDataKVT::Unlock() {
    SetIsUnlocked(true);
    OnUnlocked.Raise(ID);
}

// Writes the default instead of false, so a feature that starts unlocked stays unlocked.
void LockedFeatureDataKVT::Lock() { SetIsUnlocked(DefaultUnlocked); }

void LockedFeatureDataKVT::Own(std::string_view /*placement*/) {
    if (!IsUnlocked()) Unlock();
    // The chains run before this feature is marked, so listeners hear OnOwned for the chained
    // features first, while IsOwned here still gives its earlier value.
    UnlockNextFeatures();
    SetIsOwned(true);
    OnOwned.Raise(ID);
}

void LockedFeatureDataKVT::UnlockNextFeatures() {
    for (const auto& feature : FeaturesToUnlock) feature->Unlock();
    for (const auto& feature : FeaturesToOwn) feature->Own("");
}

// Features reached through the chains keep their flags.
void LockedFeatureDataKVT::ResetData() {
    Lock();
    SetIsOwned(DefaultOwned);
}

}  // namespace NQExtension
