#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/core/BaseDataKVT.h"

namespace NQExtension {

/// A catalogue entry that the player can unlock and own. Both flags are stored under its ID, which must therefore
/// be unique among all such entries.
class LockedFeatureDataKVT : public BaseDataKVT {
public:
    static void Describe(engine::Fields<LockedFeatureDataKVT>& fields);

    std::string UNLOCK_KEY() const { return "FEATURE_UNLOCKED_" + ID; }
    std::string OWNED_KEY() const { return "FEATURE_OWNED_" + ID; }

    /// The setters raise no event.
    bool IsUnlocked() const;
    void SetIsUnlocked(bool value);
    bool IsOwned() const;
    void SetIsOwned(bool value);

    /// Raises `OnUnlocked`, also if it was unlocked already.
    void Unlock();
    /// Back to `DefaultUnlocked`.
    void Lock();
    /// Unlocks it if need be, runs its chains, owns it and raises `OnOwned`. `placement` says where it was bought.
    virtual void Own(std::string_view placement);
    void UnlockNextFeatures();
    void ResetData();

    static inline engine::Event<std::string> OnOwned;  ///< With the ID.
    static inline engine::Event<std::string> OnUnlocked;

    bool DefaultUnlocked = false;
    bool DefaultOwned = false;
    std::vector<engine::Ref<LockedFeatureDataKVT>> FeaturesToUnlock;  ///< Features to unlock when owned this.
    std::vector<engine::Ref<LockedFeatureDataKVT>> FeaturesToOwn;     ///< Features to own when owned this; no cycles.
};

}  // namespace NQExtension
