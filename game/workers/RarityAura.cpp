/*
 * Swaps the pooled aura around an object for the one of its quality, and fills in the quality icon
 * and the countdown text for other labels.
 */
#include "game/workers/RarityAura.h"

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "foundation/core/BigNumberKVT.h"
#include "foundation/core/RecyclableObjectKVT.h"
#include "game/app/AppManagerKVT.h"
#include "game/app/Game.h"

namespace {
const Register<RarityAura> classes;
}

void RarityAura::Describe(Fields<RarityAura>& fields) {
    fields.Add("auraParent", &RarityAura::auraParent).Add("auraPrefabs", &RarityAura::auraPrefabs);
}

void RarityAura::SetAura(WorkerQuality quality) {
    if (aura) aura->Recycle();
    // The quality's number is the index, so the prefabs must stand in the order of the enum; `at`
    // throws for a quality past the end.
    aura = Spawn(auraPrefabs.at(static_cast<int>(quality)), auraParent);
    aura->Object().SetLocalScale(Vec3{1});
}

void Signs::ShowQualityIcon(SpriteRenderer& icon, WorkerQuality quality) {
    icon.SetSprite(AppManagerKVT::Ins()->GetQualityIcon(quality));
    icon.Object().SetActive(static_cast<bool>(icon.Sprite()));
}

void Signs::ShowSecondsLeft(Label& label, float seconds) {
    // 2.1 seconds reads as 3s, so 0s does not show while any time is left.
    label.SetText(fmt::format("{0}s", static_cast<int>(std::ceil(seconds))));
}
