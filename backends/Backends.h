#pragma once

namespace backends {

/// Gives the running engine the built-in ad network, remote configuration, analytics and attribution.
/// Call it before the first scene is created.
void ProvideBuiltIn();

}  // namespace backends
