#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/System.h"

namespace engine {

class ContentFile;

/// What stands behind `Resources`: the one reader of files, and the owner of all that was loaded.
class ResourceStore final : public System {
public:
    ResourceStore();
    ~ResourceStore() override;

    std::optional<std::string> ReadFile(std::string_view path) const;
    void AddFile(std::string_view path, std::string bytes);
    std::vector<std::string> List() const;

    /// A JSON file as it is written, or null. Throws `ContentError`, as do the next two.
    const Json* Source(std::string_view path);
    /// `Constants/<name>`, expanded, or null.
    const Json* Constant(std::string_view name);
    /// What "file", "file#name" or "file#beginning*" stands for, loading the file if need be.
    std::vector<Instance*> Find(std::string_view path);

    std::shared_ptr<const std::optional<Ref<Instance>>> LoadLater(std::string_view path);
    void Clear();

private:
    template <class T>
    using ByPath = std::map<std::string, T, std::less<>>;

    struct PendingLoad {
        std::string path;
        std::shared_ptr<std::optional<Ref<Instance>>> result;
    };

    const ContentFile* Open(const std::string& path);
    bool Fill(ContentFile& file, const std::string& path);

    std::string folder;
    ByPath<std::string> addedFiles;
    ByPath<Json> sources;
    ByPath<std::optional<Json>> constants;  ///< Empty while one is being expanded.
    ByPath<std::unique_ptr<ContentFile>> files;
    std::vector<PendingLoad> pendingLoads;
};

}  // namespace engine
