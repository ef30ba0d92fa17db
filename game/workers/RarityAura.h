#pragma once

#include <vector>

#include "game/Prelude.h"
#include "game/workers/Rarity.h"

namespace NQExtension {
class RecyclableObjectKVT;
}

namespace engine {
class Label;
class SpriteRenderer;
}  // namespace engine

/// Surrounds a worker or a block with the aura of its quality.
class RarityAura : public Component {
public:
    static void Describe(Fields<RarityAura>& fields);
    void SetAura(WorkerQuality quality);

private:
    Ref<SceneObject> auraParent;
    std::vector<Ref<RecyclableObjectKVT>> auraPrefabs;  ///< One for each quality.
    Ref<RecyclableObjectKVT> aura;
};

/// What the labels over workers and over blocks have in common.
namespace Signs {

/// Hides the icon for a quality that has none.
void ShowQualityIcon(SpriteRenderer& icon, WorkerQuality quality);
/// Rounded up.
void ShowSecondsLeft(Label& label, float seconds);

}  // namespace Signs
