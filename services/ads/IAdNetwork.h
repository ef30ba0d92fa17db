#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/ui/Anchor.h"

namespace API::inline Ads {

/// The first two are views that stay on the screen; the others fill it for a while.
enum class AdKind { Banner, Mrec, Interstitial, Rewarded, AppOpen };

struct AdInfo {
    std::string NetworkName;
    std::string AdUnitIdentifier;
    std::string AdFormat;
    double Revenue = 0;  ///< US dollars.
    std::string Placement;
};

struct AdError {
    std::string Code;
    std::string Message;
};

struct AdCallbacks {
    engine::Event<AdInfo> Loaded, Displayed, Clicked, Rewarded, Hidden, RevenuePaid;
    engine::Event<AdError> LoadFailed, DisplayFailed;
};

/// What `AdManager` needs of an ad network. Callbacks arrive on the main thread, never inside the call that caused
/// them.
class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;

    AdCallbacks& On(AdKind kind) { return callbacks[static_cast<std::size_t>(kind)]; }

    virtual void Start(engine::Callback<> onStarted) = 0;
    /// How analytics and attribution name this platform.
    virtual std::string_view PlatformName() const = 0;
    virtual std::string CountryCode() const = 0;
    virtual bool IsTablet() const = 0;

    /// Hidden at first.
    virtual void CreateView(AdKind kind, const std::string& unit, engine::Align position) = 0;
    virtual void SetViewVisible(const std::string& unit, bool visible) = 0;
    /// These may also come before the view is created.
    virtual void SetViewWidth(const std::string& unit, float width) = 0;
    virtual void SetViewBackground(const std::string& unit, engine::Color color) = 0;
    virtual void SetViewPlacement(const std::string& unit, std::string_view placement) = 0;

    virtual void Load(AdKind kind, const std::string& unit) = 0;
    virtual bool IsReady(const std::string& unit) const = 0;
    /// Uses up the loaded ad.
    virtual void Show(AdKind kind, const std::string& unit, std::string_view placement) = 0;

private:
    std::array<AdCallbacks, engine::EnumNames<AdKind>.size()> callbacks;
};

}  // namespace API::inline Ads
