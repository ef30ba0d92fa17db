#pragma once

#include <string>
#include <vector>

#include "foundation/core/Singleton.h"

namespace engine {
class LodGroup;
class MeshRenderer;
}  // namespace engine

/// Notes that content can carry for an authoring tool. None does anything while the game runs.
namespace NQExtension {

/// A reference is to be taken from the component's own object.
struct OnThisAttribute {};

enum class FilterType { None, Tag, Name, ContainName };

/// A reference is to be taken from those children that pass the filter.
struct OnChildrenAttribute {
    NQExtension::FilterType FilterType = NQExtension::FilterType::None;
    std::string FilterValue;
};

struct IdentificatorKVT : engine::Component {
    static void Describe(engine::Fields<IdentificatorKVT>& fields);

    std::string UniqueID;
};

struct MeshColliderEditKVT : engine::Component {
    static void Describe(engine::Fields<MeshColliderEditKVT>& fields);

    std::vector<engine::Ref<engine::MeshRenderer>> renderers;
};

struct LODEditKVT : engine::Component {
    static void Describe(engine::Fields<LODEditKVT>& fields);

    engine::Ref<engine::LodGroup> lod;
    std::string levelName = "lod_level";
};

struct PrefabReplacerKVT : engine::Component {
    static void Describe(engine::Fields<PrefabReplacerKVT>& fields);

    std::vector<engine::Ref<engine::SceneObject>> prefabs;
    std::string prefabFolder;
};

struct SpiralSortKVT : engine::Component {
    static void Describe(engine::Fields<SpiralSortKVT>& fields);

    float stepHeight = 0;
    float stepAngle = 0;
};

struct TakeScreenShotKVT : Singleton<TakeScreenShotKVT> {
    static void Describe(engine::Fields<TakeScreenShotKVT>& fields);

    std::string path = "D:/Screenshots";
};

struct PrefabCreatorKVT : engine::Component {};
struct MMPEditor : engine::Component {};
struct ParticleCreator : engine::Component {};
struct ImageDownloader {};

}  // namespace NQExtension
