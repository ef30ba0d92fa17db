/*
 * Registers the authoring components and lists the fields that each one carries.
 */
#include "foundation/tools/AuthoringAids.h"

#include "engine/render/LodGroup.h"
#include "engine/render/MeshRenderer.h"

namespace NQExtension {

using namespace engine;

// The last three have no fields and serve as bare markers. The attribute structs and
// `ImageDownloader` are not components, so they stay off this list.
const Register<IdentificatorKVT, MeshColliderEditKVT, LODEditKVT, PrefabReplacerKVT, SpiralSortKVT, TakeScreenShotKVT,
               PrefabCreatorKVT, MMPEditor, ParticleCreator>
    classes;

void IdentificatorKVT::Describe(Fields<IdentificatorKVT>& fields) {
    // The text is the field's key and is independent of the member's name: renaming the member
    // alone leaves the key as it was, and so it is for the other types below.
    fields.Add("UniqueID", &IdentificatorKVT::UniqueID);
}

void MeshColliderEditKVT::Describe(Fields<MeshColliderEditKVT>& fields) {
    fields.Add("renderers", &MeshColliderEditKVT::renderers);
}

void LODEditKVT::Describe(Fields<LODEditKVT>& fields) {
    fields.Add("lod", &LODEditKVT::lod).Add("levelName", &LODEditKVT::levelName);
}

void PrefabReplacerKVT::Describe(Fields<PrefabReplacerKVT>& fields) {
    fields.Add("prefabs", &PrefabReplacerKVT::prefabs).Add("prefabFolder", &PrefabReplacerKVT::prefabFolder);
}

void SpiralSortKVT::Describe(Fields<SpiralSortKVT>& fields) {
    fields.Add("stepHeight", &SpiralSortKVT::stepHeight).Add("stepAngle", &SpiralSortKVT::stepAngle);
}

void TakeScreenShotKVT::Describe(Fields<TakeScreenShotKVT>& fields) { fields.Add("path", &TakeScreenShotKVT::path); }

}  // namespace NQExtension
