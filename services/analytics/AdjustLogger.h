#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace API::inline LogEvent {

/// Starts the attribution service along with the ad network, and reports every ad's revenue to it.
class AdjustLogger : public engine::Component {
public:
    void OnStart() override;

private:
    std::string AdjustAppToken;  ///< The setting "attributionToken". Never log it.
};

}  // namespace API::inline LogEvent
