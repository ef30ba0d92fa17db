/*
 * Plays the part of an ad network with local cards, one for each ad unit id. Views (`CreateView`
 * and the setters) go through `RefreshView`, which shows, hides and places the card at once.
 * Full-screen ads go through `Load`, `Show`, `Display` and `Dismiss`, and `fullScreen` lets one of
 * them run at a time. Callbacks to the game are queued with `Later`, so they arrive in a later
 * backend phase and not inside the call that caused them.
 */
#include "backends/BuiltInAds.h"

#include "backends/AdCard.h"
#include "engine/content/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"

using namespace engine;
using namespace API;

namespace backends {
namespace {

/// By then the game has read its catalogues, so its wait for the world passes while the card is up, and not after.
constexpr int FirstAppOpenFrame = 22;

}  // namespace

BuiltInAds::BuiltInAds() {
    RunIn(Phase::Backends, [this] {
        for (auto& [id, unit] : units) {
            // Real time is used because game time stands still behind a full-screen card.
            if (unit.card && unit.card->Object().IsActive()) unit.card->Advance(Time::RealDelta());
        }
    });
}

bool BuiltInAds::IsTablet() const { return Application::Device().isTablet; }

BuiltInAds::Unit& BuiltInAds::Prepare(AdKind kind, const std::string& id) {
    // The callbacks below and the queued actions keep references to the unit. That holds because a
    // `std::map` does not move its elements and units are never erased.
    Unit& unit = units[id];
    if (unit.card) return unit;

    const std::string format(EnumName(kind));
    unit.kind = kind;
    unit.info.NetworkName = PlatformName();
    unit.info.AdUnitIdentifier = id;
    unit.info.AdFormat = format;
    unit.card = Instantiate(Resources::Load<AdCard>("Ads/" + format));
    unit.card->Object().SetName(format + "Ad");
    unit.card->Object().KeepAcrossScenes();
    unit.card->OnClicked.Add(this, [this, &unit] { Report(&AdCallbacks::Clicked, unit); });
    unit.card->OnDismissed.Add(this, [this, &unit] { Dismiss(unit); });
    return unit;
}

void BuiltInAds::Report(Event<AdInfo> AdCallbacks::* event, const Unit& unit) {
    // The info is read when the event is raised, so a placement set in the meantime is included.
    Later([this, event, &unit] { (On(unit.kind).*event).Raise(unit.info); });
}

void BuiltInAds::CreateView(AdKind kind, const std::string& id, Align position) {
    Unit& unit = Prepare(kind, id);
    unit.position = position;
    Report(&AdCallbacks::Loaded, unit);
    RefreshView(unit);
}

void BuiltInAds::SetViewVisible(const std::string& id, bool visible) {
    // Setters may come before `CreateView`: the index makes the unit, and the value waits there
    // until there is a card.
    units[id].isVisible = visible;
    RefreshView(units[id]);
}

void BuiltInAds::SetViewWidth(const std::string& id, float width) {
    units[id].width = width;
    RefreshView(units[id]);
}

void BuiltInAds::SetViewBackground(const std::string& id, Color color) {
    units[id].background = color;
    RefreshView(units[id]);
}

void BuiltInAds::SetViewPlacement(const std::string& id, std::string_view placement) {
    units[id].info.Placement = placement;
}

void BuiltInAds::RefreshView(Unit& unit) {
    if (!unit.card) return;
    if (!unit.isVisible) return unit.card->Object().SetActive(false);
    if (!unit.card->Object().IsActive()) {
        unit.card->Present();
        // Revenue counts once for each time the view appears; a new width or colour on a visible
        // view does not repeat it.
        Report(&AdCallbacks::RevenuePaid, unit);
    }
    unit.card->Place(unit.position, unit.width, unit.background);
}

void BuiltInAds::Load(AdKind kind, const std::string& id) {
    Later([this, kind, id] {
        // An early app-open load queues itself again, once for each backend phase, until frame 22.
        if (kind == AdKind::AppOpen && Time::Frame() < FirstAppOpenFrame) return Load(kind, id);
        Unit& unit = Prepare(kind, id);
        unit.isReady = true;
        On(kind).Loaded.Raise(unit.info);
    });
}

bool BuiltInAds::IsReady(const std::string& id) const {
    const auto found = units.find(id);
    return found != units.end() && found->second.isReady;
}

void BuiltInAds::Show(AdKind kind, const std::string& id, std::string_view placement) {
    Unit& unit = units[id];
    // An unknown id makes a unit that is not ready, so it fails with "NotReady".
    if (!unit.isReady || fullScreen) {
        const AdError error = fullScreen ? AdError{"AlreadyShowing", "Another ad is on the screen"}
                                         : AdError{"NotReady", "No ad is loaded"};
        return Later([this, kind, error] { On(kind).DisplayFailed.Raise(error); });
    }
    // One load pays for one show; the next needs another `Load`.
    unit.isReady = false;
    unit.info.Placement = placement;
    // Claimed now and not in `Display`, so a second `Show` before the card appears is refused.
    fullScreen = &unit;
    Later([this, &unit] { Display(unit); });
}

void BuiltInAds::Display(Unit& unit) {
    unit.card->Present();
    Application::Suspend();
    On(unit.kind).Displayed.Raise(unit.info);
    On(unit.kind).RevenuePaid.Raise(unit.info);
}

void BuiltInAds::Dismiss(Unit& unit) {
    // Drops dismissals from views, and repeats from a card that waits to be hidden.
    if (fullScreen != &unit) return;
    fullScreen = nullptr;
    // A rewarded card of 15 seconds closed after 10 earns nothing. The reward is queued before the
    // action below, so the game hears of it before `Hidden`.
    if (unit.kind == AdKind::Rewarded && unit.card->HasRunOut()) Report(&AdCallbacks::Rewarded, unit);
    Later([this, &unit] {
        unit.card->Object().SetActive(false);
        On(unit.kind).Hidden.Raise(unit.info);
        Application::Resume();
    });
}

}  // namespace backends
