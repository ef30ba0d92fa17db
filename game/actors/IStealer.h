#pragma once

#include <vector>

#include "foundation/core/IEnumerableExtensionKVT.h"
#include "game/Prelude.h"

/// What keepers chase and hit: the player and the bots.
class IStealer {
public:
    virtual ~IStealer() = default;

    virtual int GetInstanceID() const = 0;
    /// Whether a keeper may hit it now.
    virtual bool CanAttack() const = 0;
    /// It is in a steal zone with a worker that is not secured.
    virtual bool IsStealing() const = 0;
    virtual void KnockUp(Vec3 direction, float jumpForce, float moveSpeed) = 0;
    virtual Vec3 GetPosition() const = 0;
};

namespace StealerExtension {

/// The earliest of the nearest; none for an empty list.
inline Ref<IStealer> GetNearest(const std::vector<Ref<IStealer>>& stealers, Vec3 position) {
    return IEnumerableExtensionKVT::MinBy(
        stealers, [position](const auto& one) { return SqrLength(one->GetPosition() - position); });
}

}  // namespace StealerExtension
