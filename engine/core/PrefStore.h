#pragma once

#include <optional>
#include <string_view>

#include "engine/core/SaveFile.h"
#include "engine/core/System.h"

namespace engine {

/// What stands behind `Prefs`: the values in memory, and the keys whose change the file does not have yet.
class PrefStore final : public System {
public:
    PrefStore();

    const SavedValue* Find(std::string_view key) const;
    void Set(std::string_view key, SavedValue value);
    void Erase(std::string_view key);
    /// One transaction. If it fails, its keys are kept for the next.
    void Commit();
    bool IsFailing() const { return isFailing; }
    bool IsOutOfRoom() const { return file && file->IsOutOfRoom(); }

private:
    std::optional<SaveFile> file;
    SavedValues values;
    std::set<std::string, std::less<>> unsaved;
    double retryTime = 0;
    bool isFailing = false;
    bool wasStill = false;  ///< Whether the game was suspended or paused in the last frame.
    bool wasSuspended = false;
};

}  // namespace engine
