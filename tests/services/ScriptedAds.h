/*
 * Records what the ad services ask for and leaves the outcome to the test. `Start` only keeps its
 * callback, which the test calls through `started`. `Load` remembers the latest unit of a kind,
 * `Fill` makes that unit ready and announces it, and `Show` uses the readiness up.
 */
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/System.h"
#include "services/ads/IAdNetwork.h"

/// An ad network that does nothing by itself: it notes what it is asked, and the test raises its callbacks.
class ScriptedAds : public engine::System, public API::IAdNetwork {
public:
    void Start(engine::Callback<> onStarted) override { started = onStarted; }
    std::string_view PlatformName() const override { return "scripted"; }
    std::string CountryCode() const override { return "NZ"; }
    bool IsTablet() const override { return false; }

    void CreateView(API::AdKind, const std::string&, engine::Align) override {}
    void SetViewVisible(const std::string& unit, bool value) override { visible[unit] = value; }
    void SetViewWidth(const std::string&, float) override {}
    void SetViewBackground(const std::string&, engine::Color) override {}
    void SetViewPlacement(const std::string&, std::string_view placement) override { viewPlacement = placement; }

    void Load(API::AdKind kind, const std::string& unit) override {
        ++loads[kind];
        units[kind] = unit;
    }
    bool IsReady(const std::string& unit) const override { return ready.contains(unit); }
    // One fill is good for one show. No event is raised here, so a test that needs the ad to close
    // raises `Hidden` itself.
    void Show(API::AdKind, const std::string& unit, std::string_view placement) override {
        ready.erase(unit);
        shown.emplace_back(placement);
    }

    /// Answers the last load of that kind.
    void Fill(API::AdKind kind) {
        // The unit is ready before the event, so a listener that asks `IsReady` gets true. `at`
        // throws if that kind was never loaded.
        ready.insert(units.at(kind));
        On(kind).Loaded.Raise({});
    }

    engine::Callback<> started;
    std::map<API::AdKind, int> loads;
    // By unit. Reading an unknown unit with `[]` adds it as false.
    std::map<std::string, bool> visible;
    std::string viewPlacement;
    std::vector<std::string> shown;  ///< The placements.

private:
    std::map<API::AdKind, std::string> units;
    std::set<std::string> ready;
};
