#pragma once

#include <map>
#include <optional>
#include <string>

#include "backends/Backend.h"
#include "services/ads/IAdNetwork.h"

namespace backends {

class AdCard;

/// The game's own ads: cards with playing tips, from the templates under "Ads/". They need no network and pay nothing.
/// While one fills the screen, the game is suspended.
class BuiltInAds : public Backend, public API::IAdNetwork {
public:
    BuiltInAds();

    void Start(engine::Callback<> onStarted) override { Later(onStarted); }
    std::string_view PlatformName() const override { return "built_in"; }
    /// The code that stands for an unknown country.
    std::string CountryCode() const override { return "ZZ"; }
    bool IsTablet() const override;

    void CreateView(API::AdKind kind, const std::string& id, engine::Align position) override;
    void SetViewVisible(const std::string& id, bool visible) override;
    void SetViewWidth(const std::string& id, float width) override;
    void SetViewBackground(const std::string& id, engine::Color color) override;
    void SetViewPlacement(const std::string& id, std::string_view placement) override;

    void Load(API::AdKind kind, const std::string& id) override;
    bool IsReady(const std::string& id) const override;
    void Show(API::AdKind kind, const std::string& id, std::string_view placement) override;

private:
    struct Unit {
        API::AdKind kind = API::AdKind::Banner;
        API::AdInfo info;
        engine::Ref<AdCard> card;
        bool isReady = false;
        bool isVisible = false;
        engine::Align position = engine::Align::Center;
        std::optional<float> width;
        engine::Color background = engine::colors::Clear;
    };

    /// Makes the unit's card unless it has one.
    Unit& Prepare(API::AdKind kind, const std::string& id);
    void RefreshView(Unit& unit);
    void Display(Unit& unit);
    void Dismiss(Unit& unit);
    void Report(engine::Event<API::AdInfo> API::AdCallbacks::* event, const Unit& unit);

    std::map<std::string, Unit> units;
    const Unit* fullScreen = nullptr;  ///< From `Show` until it is dismissed.
};

}  // namespace backends
