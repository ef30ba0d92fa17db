/*
 * Finds content by path, loads it once and owns it until it is cleared. Find splits a path at '#',
 * Open keeps one ContentFile for each path, and Fill fills that from expanded JSON or with a
 * decoder registered for an extension. Parsed sources and constants are stored apart from the
 * loaded files. The functions in Resources pass calls on to the store, and loads asked for later
 * wait in a list until the Backends phase.
 */
#include "engine/content/ResourceStore.h"

#include <algorithm>
#include <filesystem>

#include "engine/content/ContentFile.h"
#include "engine/content/Expander.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using Decoder = std::unique_ptr<Asset> (*)(std::string);

/// Filled before main begins, so it is made on first use.
std::map<std::string, Decoder>& DecodersByExtension() {
    static std::map<std::string, Decoder> decoders;
    return decoders;
}

template <class Action>
decltype(auto) InFile(const std::string& file, const Action& action) {
    try {
        return action();
    } catch (ContentError& error) {
        // The error is caught by reference and thrown on with a bare throw, so the file name added
        // here stays on it.
        error.AddFile(file);
        throw;
    }
}

bool IsLoadable(const fs::path& file) {
    if (file.extension() != ".json") return DecodersByExtension().contains(file.extension());
    // The path is relative to the content folder, so "settings.json" is left out but
    // "Levels/settings.json" is not. "Constants" counts as the first folder alone, a leading
    // underscore in any folder.
    return file != "settings.json" && *file.begin() != "Constants" && !file.filename().string().starts_with('_');
}

}  // namespace

// An extension that is registered twice keeps its first decoder.
FileType::FileType(std::string_view extension, Decoder decode) { DecodersByExtension().emplace(extension, decode); }

ResourceStore::ResourceStore() : folder(CurrentOptions().programFolder + "/resources") {
    RunIn(Phase::Backends, [this] {
        // The list is emptied before the loads run, so one that is asked for meanwhile waits for
        // the next run of this phase. A failed load stores an empty reference, which still counts
        // as done for whoever waits.
        for (const PendingLoad& load : std::exchange(pendingLoads, {})) *load.result = Resources::LoadAny(load.path);
    });
}

// Defined here because destroying the map of files needs the whole of ContentFile, which the
// header just declares.
ResourceStore::~ResourceStore() = default;

std::optional<std::string> ResourceStore::ReadFile(std::string_view path) const {
    if (const auto added = addedFiles.find(path); added != addedFiles.end()) return added->second;
    // Resolved by name, since the folder may be a link whose parent lies elsewhere.
    return ReadWholeFile((fs::path(folder) / path).lexically_normal());
}

void ResourceStore::AddFile(std::string_view path, std::string bytes) {
    addedFiles[std::string(path)] = std::move(bytes);
}

std::vector<std::string> ResourceStore::List() const {
    std::vector<std::string> paths;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        fs::path file = entry.path().lexically_relative(folder);
        if (entry.is_regular_file() && IsLoadable(file)) paths.push_back(file.replace_extension());
    }
    std::ranges::sort(paths);
    return paths;
}

const Json* ResourceStore::Source(std::string_view path) {
    if (const auto known = sources.find(path); known != sources.end()) return &known->second;
    const std::string file = std::string(path) + ".json";
    const std::optional<std::string> text = ReadFile(file);
    // Nothing is stored for a file that is missing or does not parse, so the next call tries
    // again. Map entries stay in place as others are added, so the returned pointer remains good.
    return text ? &sources.emplace(path, InFile(file, [&] { return Json::Parse(*text); })).first->second : nullptr;
}

const Json* ResourceStore::Constant(std::string_view name) {
    if (const auto known = constants.find(name); known != constants.end()) {
        if (!known->second) throw ContentError(fmt::format("the constant \"{}\" is broken or built from itself", name));
        return &*known->second;
    }
    const std::string path = fmt::format("Constants/{}", name);
    if (!Source(path)) return nullptr;
    // The empty entry is made before the expansion, so a constant that leads back to itself meets
    // it above and throws instead of recursing without end. If the expansion throws, the entry
    // stays empty and later requests fail too.
    std::optional<Json>& constant = constants[std::string(name)];
    return &constant.emplace(ExpandFile(*this, path));
}

std::vector<Instance*> ResourceStore::Find(std::string_view path) {
    const std::string_view filePath = path.substr(0, path.find('#'));
    const ContentFile* file = Open(std::string(filePath));
    // For "Levels/One#Door" the file path has 10 characters and the name starts at 11. Without a
    // '#', the minimum keeps the start within the path, where substr would otherwise throw, and
    // the name is empty.
    return file ? file->Named(path.substr(std::min(filePath.size() + 1, path.size()))) : std::vector<Instance*>{};
}

const ContentFile* ResourceStore::Open(const std::string& path) {
    const auto [entry, isNew] = files.try_emplace(path);
    if (!isNew) return entry->second.get();
    // The entry is in the map before it is filled, so a request for the same path during the load
    // gets this unfinished file rather than starting a second load.
    entry->second = std::make_unique<ContentFile>(*this, path);
    try {
        if (Fill(*entry->second, path)) return entry->second.get();
    } catch (...) {
        // A failed or missing file leaves no entry behind, so it can be tried again.
        files.erase(entry);
        throw;
    }
    files.erase(entry);
    return nullptr;
}

bool ResourceStore::Fill(ContentFile& file, const std::string& path) {
    // JSON wins over an asset of the same path; among assets, the extension that sorts first does.
    if (Source(path)) {
        const Json expanded = ExpandFile(*this, path);
        InFile(path + ".json", [&] { file.Read(expanded); });
        return true;
    }
    for (const auto& [extension, decode] : DecodersByExtension()) {
        std::optional<std::string> bytes = ReadFile(path + extension);
        if (!bytes) continue;
        InFile(path + extension, [&] { file.Adopt(decode(std::move(*bytes))); });
        return true;
    }
    return false;
}

std::shared_ptr<const std::optional<Ref<Instance>>> ResourceStore::LoadLater(std::string_view path) {
    pendingLoads.push_back({std::string(path), std::make_shared<std::optional<Ref<Instance>>>()});
    return pendingLoads.back().result;
}

// Parsed sources and constants stay, so loading a file again does not parse it again.
void ResourceStore::Clear() { files.clear(); }

Ref<Instance> Resources::LoadAny(std::string_view path) {
    std::vector<Instance*> found;
    // If the search throws, the list stays empty and the caller gets no instance. Of several
    // matches for a wildcard, the first is taken.
    Guarded(nullptr, [&] { found = Use<ResourceStore>().Find(path); });
    return found.empty() ? nullptr : found.front();
}

std::shared_ptr<const std::optional<Ref<Instance>>> Resources::LoadAnyLater(std::string_view path) {
    return Use<ResourceStore>().LoadLater(path);
}

std::optional<std::string> Resources::ReadFile(std::string_view path) { return Use<ResourceStore>().ReadFile(path); }
void Resources::AddFile(std::string_view path, std::string bytes) {
    Use<ResourceStore>().AddFile(path, std::move(bytes));
}
std::vector<std::string> Resources::List() { return Use<ResourceStore>().List(); }

}  // namespace engine
