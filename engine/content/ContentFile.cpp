/*
 * Builds the objects and assets of one file from expanded JSON, in passes: make every entry, read
 * the fields, then call OnLoaded. The making pass records each listed component under its object
 * and key, and the reading pass finds it there again. While fields are read, references come back
 * through Resolve, which searches the tree being read, the file's named entries or the store.
 * Assets written in place are the exception: they are made, read and finished in the middle of the
 * reading pass.
 */
#include "engine/content/ContentFile.h"

#include "engine/content/ResourceStore.h"

namespace engine {
namespace {

const ClassInfo& ClassNamed(std::string_view name) {
    const ClassInfo* type = FindClass(name);
    if (!type) throw ContentError(fmt::format("there is no class \"{}\"", name));
    return *type;
}

/// Visits the members of `source[key]`, except those that an override has set to null.
template <class Visitor>
void ForEachIn(const Json& source, std::string_view key, const Visitor& visitor) {
    const Json* members = source.Find(key);
    if (!members || members->IsNull()) return;
    Within(key, [&] {
        for (const auto& [name, value] : members->AsObject()) {
            // Every pass skips the same nulls in the same order, which lets ReadEntries and
            // ReadComponents pair JSON members with made instances by position alone.
            if (!value.IsNull()) Within(name, [&] { visitor(name, value); });
        }
    });
}

void ReadProperty(SceneObject& object, std::string_view key, const Json& value) {
    if (key == "position") return object.SetLocalPosition(Decode<Vec3>(value));
    if (key == "rotation") return object.SetLocalRotation(Decode<Quat>(value));
    if (key == "scale") return object.SetLocalScale(Decode<Vec3>(value));
    if (key == "active") return object.SetActive(value.AsBool());
    if (key == "layer") return object.SetLayer(Layer::FromJson(value));
    if (key == "tag") return object.SetTag(value.AsString());
    // MakeObject handles these two itself, once the plain properties are set. Any other key is an
    // error.
    if (key != "components" && key != "children") throw ContentError("unknown field");
}

/// Adds what fits of an instance: itself or, of an object, its components.
void AddFitting(Instance& instance, const Reader::Wanted& wanted, std::vector<Instance*>& found) {
    // An object that fits is taken without a look at its components. Its children are not searched
    // in either case.
    if (wanted.matches(instance)) return found.push_back(&instance);
    if (const auto* object = dynamic_cast<SceneObject*>(&instance)) {
        for (const auto& component : object->Components()) AddFitting(*component, wanted, found);
    }
}

}  // namespace

SceneObject& DormantTree::AddObject(std::string name, SceneObject* parent) {
    // The tree owns parents and children alike in one flat list; each object is allocated by
    // itself, so the links between them survive growth of the list.
    SceneObject& added = *objects.emplace_back(new SceneObject);
    added.name = std::move(name);
    added.dormant = true;
    added.parent = parent;
    if (parent) parent->children.push_back(&added);
    return added;
}

ContentFile::ContentFile(ResourceStore& store, std::string path) : store(store), path(std::move(path)) {}

void ContentFile::Read(const Json& expanded) {
    if (expanded.Find("assets")) {
        ReadEntries(expanded);
    } else {
        // The last part of the path names a template's root: "props/Door" gives "Door". Without a
        // slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is used.
        root = &MakeEntry(path.substr(path.rfind('/') + 1), path, expanded);
        ReadEntry(*root, expanded);
        FinishEntry(*root);
    }
    componentsByKey.clear();
}

void ContentFile::Adopt(std::unique_ptr<Asset> decoded) {
    decoded->path = path;
    root = decoded.get();
    // The path and the root are set and the asset is stored before OnLoaded runs, so it can rely
    // on them.
    assets.emplace_back(std::move(decoded))->OnLoaded();
}

std::vector<Instance*> ContentFile::Named(std::string_view name) const {
    if (name.empty()) return root ? std::vector{root} : std::vector<Instance*>{};
    std::vector<Instance*> found;
    // "Wall*" finds "Wall" and "WallLow", and "*" alone finds every entry. Without a star this is
    // the whole name and goes unused.
    const std::string_view beginning = name.substr(0, name.find('*'));
    for (const auto& [assetName, asset] : entries) {
        if (name.ends_with('*') ? assetName.starts_with(beginning) : assetName == name) found.push_back(asset);
    }
    return found;
}

void ContentFile::ReadEntries(const Json& source) {
    const auto forEachEntry = [&](const auto& visitor) {
        // Walks the entries in step with the JSON. This holds because the first pass added one
        // entry for each member that is not null, in this order.
        auto next = entries.begin();
        ForEachIn(source, "assets", [&](const std::string&, const Json& entry) { visitor(*(next++)->second, entry); });
    };
    ForEachIn(source, "assets", [&](const std::string& name, const Json& entry) {
        entries.emplace_back(name, &MakeEntry(name, path + "#" + name, entry));
    });
    forEachEntry([this](Instance& made, const Json& entry) { ReadEntry(made, entry); });
    // Starts only when every entry has its fields, so OnLoaded may look at other entries of the
    // file.
    forEachEntry([](Instance& made, const Json&) { FinishEntry(made); });
}

Instance& ContentFile::MakeEntry(const std::string& name, std::string assetPath, const Json& source) {
    if (const Json* className = source.Find("class")) return MakeAsset(className->AsString(), std::move(assetPath));
    return MakeObject(name, source, nullptr);
}

void ContentFile::ReadEntry(Instance& entry, const Json& source) {
    // Null for an asset, which makes Resolve take "@" references as names of entries rather than
    // as paths in a tree.
    treeBeingRead = dynamic_cast<SceneObject*>(&entry);
    if (treeBeingRead) return ReadComponents(*treeBeingRead, source);
    ReadAsset(static_cast<Asset&>(entry), source, source.At("class").AsString());
}

void ContentFile::FinishEntry(Instance& entry) {
    auto* const object = dynamic_cast<SceneObject*>(&entry);
    object ? FinishObject(*object) : static_cast<Asset&>(entry).OnLoaded();
}

Asset& ContentFile::MakeAsset(std::string_view className, std::string assetPath) {
    std::unique_ptr<Instance> made = ClassNamed(className).create();
    // The check comes before the release, so an instance of the wrong class is still freed when
    // this throws.
    if (!dynamic_cast<Asset*>(made.get())) throw ContentError(fmt::format("a {} is no asset", className));
    Asset& asset = *assets.emplace_back(static_cast<Asset*>(made.release()));
    asset.path = std::move(assetPath);
    return asset;
}

void ContentFile::ReadAsset(Asset& asset, const Json& source, std::string_view className) {
    ClassNamed(className).fields().Read(dynamic_cast<void*>(&asset), source, *this, "class");
}

SceneObject& ContentFile::MakeObject(const std::string& name, const Json& source, SceneObject* parent) {
    SceneObject& object = tree.AddObject(name, parent);
    for (const auto& [key, value] : source.AsObject()) Within(key, [&] { ReadProperty(object, key, value); });

    std::vector<const Component*> listed;
    ForEachIn(source, "components", [&](const std::string& key, const Json&) {
        // What follows "#" only tells keys apart: "Light" and "Light#2" both make a Light, and
        // references use the full key.
        const ClassInfo& type = ClassNamed(std::string_view(key).substr(0, key.find('#')));
        if (!type.isComponent) throw ContentError(fmt::format("a {} is no component", type.name));
        listed.push_back(componentsByKey[{&object, key}] = &DormantTree::AddComponent(object, type));
    });
    // Waits until all listed components are attached, so those that content lists are present
    // before companions are added. Companions get no entry in componentsByKey and so cannot be
    // referred to by key.
    for (const Component* component : listed) DormantTree::AddCompanions(*component);

    ForEachIn(source, "children", [&](const std::string& key, const Json& child) { MakeObject(key, child, &object); });
    return object;
}

void ContentFile::ReadComponents(SceneObject& object, const Json& source) {
    // Relative references start here. The recursion into children overwrites it without restoring
    // it, so an object's own components must be read before its children.
    objectBeingRead = &object;
    ForEachIn(source, "components", [&](const std::string& key, const Json& members) {
        Component& component = *componentsByKey.at({&object, key});
        component.Class().fields().Read(dynamic_cast<void*>(&component), members, *this, "enabled");
        if (const Json* enabled = members.Find("enabled")) component.SetEnabled(enabled->AsBool());
    });
    // MakeObject added the children in the order of the JSON, so the iterator and the members
    // advance together.
    auto child = object.Children().begin();
    ForEachIn(source, "children", [&](const std::string&, const Json& members) { ReadComponents(**child++, members); });
}

void ContentFile::FinishObject(SceneObject& object) {
    // Goes through the attached components rather than the JSON, so companions are finished too.
    // An object's own components come before those of its children.
    for (const auto& component : object.Components()) {
        Within("components", [&] { Within(component->Class().name, [&] { component->OnLoaded(); }); });
    }
    for (SceneObject* child : object.Children()) {
        Within("children", [&] { Within(child->Name(), [&] { FinishObject(*child); }); });
    }
}

std::vector<Instance*> ContentFile::Resolve(const Json& reference, const Wanted& wanted) {
    if (reference.IsNull()) return {};
    if (reference.IsObject()) return {&ResolveInPlace(reference, wanted)};

    const std::string_view text = reference.AsString();
    const bool isLocal = text.starts_with('@');
    std::vector<Instance*> found;
    if (isLocal && treeBeingRead) {
        found = ResolveInTree(text.substr(1), wanted);
        // Within a tree, a pattern may match nothing. Elsewhere one without a match is an error,
        // as is any single reference that finds nothing.
        if (text.ends_with('*')) return found;
    } else {
        // The expander has turned "@Oak" into "@/Oak", so two characters precede the name.
        for (Instance* one : isLocal ? Named(text.substr(2)) : store.Find(text)) AddFitting(*one, wanted, found);
    }
    if (found.empty()) throw ContentError(fmt::format("there is no {} at \"{}\"", wanted.typeName, text));
    // A reference without a star means one instance, the first that fits, even if several
    // components of the object do.
    if (!text.ends_with('*')) found.resize(1);
    return found;
}

std::vector<Instance*> ContentFile::ResolveInTree(std::string_view objectPath, const Wanted& wanted) const {
    // "/Hall/Door:Light#2" splits into the path "/Hall/Door" and the selector ":Light#2". Without
    // a selector, npos is cut down to the size, since substr throws for a start beyond the end.
    const std::size_t end = std::min(objectPath.find_first_of(":*"), objectPath.size());
    const std::string_view selector = objectPath.substr(end);
    SceneObject& start = objectPath.starts_with('/') ? *treeBeingRead : *objectBeingRead;
    const Ref<SceneObject> object = start.Find(objectPath.substr(0, end));
    if (!object) throw ContentError(fmt::format("there is no object at \"@{}\"", objectPath));

    std::vector<Instance*> found;
    if (selector == "**") {
        object->Visit(Search::IncludeInactive, [&](SceneObject& each) { AddFitting(each, wanted, found); });
    } else if (selector == "*") {
        for (SceneObject* child : object->Children()) AddFitting(*child, wanted, found);
    } else if (selector.empty()) {
        // A key that is not found leaves the list empty, and Resolve decides whether that is an
        // error.
        AddFitting(*object, wanted, found);
    } else if (const auto keyed = componentsByKey.find({object.Get(), std::string(selector.substr(1))});
               keyed != componentsByKey.end()) {
        AddFitting(*keyed->second, wanted, found);
    }
    return found;
}

Asset& ContentFile::ResolveInPlace(const Json& source, const Wanted& wanted) {
    const Json* given = source.Find("class");
    // Without a "class", the type that the reference wants is made, so content need only name a
    // class to choose a more special one.
    const std::string_view className = given ? given->AsString() : wanted.typeName;
    Asset& asset = MakeAsset(className, path);
    if (!wanted.matches(asset)) throw ContentError(fmt::format("a {} is no {}", className, wanted.typeName));
    ReadAsset(asset, source, className);
    // Runs at once, before OnLoaded of the entry that refers to this asset.
    asset.OnLoaded();
    return asset;
}

}  // namespace engine
