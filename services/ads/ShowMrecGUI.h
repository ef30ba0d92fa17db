#pragma once

#include <string_view>

#include "foundation/gui/BaseGUI.h"

namespace API::inline Ads {

/// A pausing popup with the rectangle ad beside it. All share the one rectangle: closing any hides it.
class ShowMrecGUI : public NQExtension::BasePauseGUI {
public:
    void Open() override;
    void Close() override;

    /// The placement of the ad while this screen is open.
    virtual std::string_view Location() const = 0;
};

}  // namespace API::inline Ads
