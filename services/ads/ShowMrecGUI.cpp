/*
 * Ties the shared rectangle ad to the popup's lifetime: opening shows it and labels it with the
 * subclass's Location, closing hides it.
 */
#include "services/ads/ShowMrecGUI.h"

#include "services/ads/AdManager.h"

namespace API::inline Ads {

void ShowMrecGUI::Open() {
    BasePauseGUI::Open();
    AdManager::Ins()->ShowMREC();
    AdManager::Ins()->SetMrecPlacement(Location());
}

void ShowMrecGUI::Close() {
    BasePauseGUI::Close();
    AdManager::Ins()->HideMREC();
}

}  // namespace API::inline Ads
