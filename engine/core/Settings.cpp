#include "engine/core/Settings.h"

#include <map>

#include "engine/content/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/System.h"

namespace engine::Settings {
namespace {

/// The player's own file holds a few addresses and keys; one far larger is no settings file.
constexpr std::size_t MostBytes = 1 << 20;

struct Values : System {
    Values() {
        Take(Resources::ReadFile("settings.json"));
        if (!Application::DataFolder().empty())
            Take(ReadWholeFile(Application::DataFolder() + "/settings.json", MostBytes));
    }

    void Take(const std::optional<std::string>& file) {
        if (!file) return;
        const std::optional<Json> json = Json::TryParse(*file);
        // The parser's own message would quote the file, which may hold keys.
        if (!json || !json->IsObject()) return Log::Warning("settings.json is not a JSON object and is ignored");
        for (const auto& [name, value] : json->AsObject()) {
            if (value.IsString()) byName[name] = value.AsString();
        }
    }

    std::map<std::string, std::string, std::less<>> byName;
};

}  // namespace

std::string Get(std::string_view name) {
    const auto& byName = Use<Values>().byName;
    const auto found = byName.find(name);
    return found == byName.end() ? std::string() : found->second;
}

void Set(std::string_view name, std::string_view value) { Use<Values>().byName[std::string(name)] = value; }

}  // namespace engine::Settings
