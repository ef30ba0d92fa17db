#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {

/// Lets files with that extension be loaded as assets: `const FileType ogg{".ogg", DecodeClip};`
/// `decode` may throw `ContentError`.
struct FileType {
    FileType(std::string_view extension, std::unique_ptr<Asset> (*decode)(std::string bytes));
};

/// The content under `resources/`, by paths without an extension. Each file is read once. See docs/content.md.
namespace Resources {

/// An asset, or the dormant root of a template. None if the file is missing, or broken, which logs an error.
Ref<Instance> LoadAny(std::string_view path);

/// The loaded thing as a `T`: an asset, a template's root, or a component on that root. None if it is no such thing.
template <class T>
Ref<T> Pick(Ref<Instance> loaded) {
    if (Ref<T> same = loaded.As<T>()) return same;
    const Ref<SceneObject> root = loaded.As<SceneObject>();
    return root ? root->GetComponent<T>() : Ref<T>{};
}

template <class T>
Ref<T> Load(std::string_view path) {
    return Pick<T>(LoadAny(path));
}

/// Holds a value once the load has ended.
std::shared_ptr<const std::optional<Ref<Instance>>> LoadAnyLater(std::string_view path);

/// A load that ends in a later frame; a routine can wait for it.
template <class T>
class Request {
public:
    explicit Request(std::string_view path) : loaded(LoadAnyLater(path)) {}

    bool IsDone() const { return loaded->has_value(); }
    Ref<T> Result() const { return Pick<T>(loaded->value_or(nullptr)); }

private:
    std::shared_ptr<const std::optional<Ref<Instance>>> loaded;
};

template <class T>
Request<T> LoadAsync(std::string_view path) {
    return Request<T>(path);
}

/// The bytes of a file, by its path with the extension. "../fonts/" holds what the build copies beside the program.
std::optional<std::string> ReadFile(std::string_view path);
/// Has `ReadFile` answer with these bytes until the engine ends, whatever lies on the disk.
void AddFile(std::string_view path, std::string bytes);
/// The path of everything on the disk that can be loaded, sorted.
std::vector<std::string> List();

}  // namespace Resources
}  // namespace engine
