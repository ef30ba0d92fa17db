/*
 * Keeps the saved values in a map in memory and passes changes on to the save file once a frame.
 * The Prefs functions find the store through Use and read or change only the map; a change also
 * notes its key. In the commit phase the noted keys are written as one transaction, and the file
 * is then given the chance to settle when the game comes to a standstill.
 */
#include "engine/core/PrefStore.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr double RetrySeconds = 1;

template <class T>
const T* Stored(std::string_view key) {
    return std::get_if<T>(Use<PrefStore>().Find(key));
}

}  // namespace

PrefStore::PrefStore() {
    // Without a data folder the values live only in memory. No key is then ever noted as unsaved,
    // which is what keeps Commit from reaching for the absent file.
    if (Application::DataFolder().empty()) return;
    values = file.emplace(Application::DataFolder()).Load();
    RunIn(Phase::Commit, [this] {
        if (Time::RealNow() >= retryTime) Commit();
        // Standing still, the game has time to spare for the disk, and a phone may end it at any moment.
        const bool isSuspended = Application::IsSuspended();
        const bool isStill = isSuspended || Time::Scale() == 0;
        // Each settling happens once, on the frame the state begins. A paused game that is then
        // suspended settles again, while one that returns from suspension to a pause does not.
        if (isSuspended && !wasSuspended) file->Settle(SaveFile::Stillness::Background);
        if (isStill && !wasStill && !isSuspended) file->Settle(SaveFile::Stillness::Paused);
        wasSuspended = isSuspended;
        wasStill = isStill;
    });
}

const SavedValue* PrefStore::Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

void PrefStore::Set(std::string_view key, SavedValue value) {
    // Setting an equal value every frame costs no write. A value of another type counts as a
    // change, even if the number is the same.
    if (const SavedValue* present = Find(key); present && *present == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    if (file) unsaved.emplace(key);
}

void PrefStore::Erase(std::string_view key) {
    const auto found = values.find(key);
    if (found == values.end()) return;
    values.erase(found);
    // The key is noted although its value is gone: the file deletes a noted key that it does not
    // find among the values.
    if (file) unsaved.emplace(key);
}

void PrefStore::Commit() {
    if (unsaved.empty()) return;
    if (file->Write(values, unsaved)) {
        unsaved.clear();
        if (std::exchange(isFailing, false)) Log::Info("The save is written again");
        return;
    }
    // The keys stay noted, so changes made while waiting join the next try. The warning comes only
    // with the first failure in a row.
    retryTime = Time::RealNow() + RetrySeconds;
    if (!std::exchange(isFailing, true)) Log::Warning("The save cannot be written; progress is kept and tried again");
}

bool Prefs::IsSaveFailing() { return Use<PrefStore>().IsFailing(); }

bool Prefs::IsSaveOutOfRoom() {
    const PrefStore& store = Use<PrefStore>();
    return store.IsFailing() && store.IsOutOfRoom();
}

bool Prefs::Has(std::string_view key) { return Use<PrefStore>().Find(key) != nullptr; }

int Prefs::GetInt(std::string_view key, int fallback) {
    const auto* value = Stored<std::int64_t>(key);
    // A stored number that does not fit an int, such as 3000000000, reads as the fallback rather
    // than being cut short.
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    const auto* value = Stored<double>(key);
    // NaN fails this comparison too, so it reads as the fallback, as infinity does.
    return value && std::abs(*value) <= std::numeric_limits<float>::max() ? static_cast<float>(*value) : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    const auto* value = Stored<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Prefs::SetInt(std::string_view key, int value) { Use<PrefStore>().Set(key, std::int64_t{value}); }
void Prefs::SetFloat(std::string_view key, float value) { Use<PrefStore>().Set(key, double{value}); }
void Prefs::SetString(std::string_view key, std::string_view value) { Use<PrefStore>().Set(key, std::string(value)); }
void Prefs::DeleteKey(std::string_view key) { Use<PrefStore>().Erase(key); }

}  // namespace engine
