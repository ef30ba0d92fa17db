#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {

class ResourceStore;

/// The objects of a template, which belong to no scene.
class DormantTree {
public:
    SceneObject& AddObject(std::string name, SceneObject* parent);
    static Component& AddComponent(SceneObject& object, const ClassInfo& type) { return object.Attach(type); }
    static void AddCompanions(const Component& needy) { needy.Object().AttachCompanionsOf(needy); }

private:
    std::vector<std::unique_ptr<SceneObject>> objects;
};

/// Owns what one file holds: a template, an asset or several named ones, and the assets written in place.
/// Everything is made before any field is read, so references may run in circles, also between files.
class ContentFile final : private Reader {
public:
    ContentFile(ResourceStore& store, std::string path);

    /// Both throw `ContentError`.
    void Read(const Json& expanded);
    void Adopt(std::unique_ptr<Asset> decoded);

    /// With no name, the asset or the template's root. A name that ends in "*" is the beginning of any number.
    std::vector<Instance*> Named(std::string_view name) const;

private:
    bool RefusesUnknownFields() const override { return true; }
    std::vector<Instance*> Resolve(const Json& reference, const Wanted& wanted) override;
    std::vector<Instance*> ResolveInTree(std::string_view objectPath, const Wanted& wanted) const;
    Asset& ResolveInPlace(const Json& source, const Wanted& wanted);

    void ReadEntries(const Json& source);
    /// An asset if the source names a class, and otherwise a template.
    Instance& MakeEntry(const std::string& name, std::string assetPath, const Json& source);
    void ReadEntry(Instance& entry, const Json& source);
    static void FinishEntry(Instance& entry);

    Asset& MakeAsset(std::string_view className, std::string assetPath);
    void ReadAsset(Asset& asset, const Json& source, std::string_view className);

    SceneObject& MakeObject(const std::string& name, const Json& source, SceneObject* parent);
    void ReadComponents(SceneObject& object, const Json& source);
    static void FinishObject(SceneObject& object);

    ResourceStore& store;
    std::string path;
    Instance* root = nullptr;
    std::vector<std::pair<std::string, Instance*>> entries;
    std::vector<std::unique_ptr<Asset>> assets;
    DormantTree tree;
    std::map<std::pair<const SceneObject*, std::string>, Component*> componentsByKey;
    SceneObject* treeBeingRead = nullptr;
    SceneObject* objectBeingRead = nullptr;
};

}  // namespace engine
