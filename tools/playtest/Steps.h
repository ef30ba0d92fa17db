#pragma once

#include <initializer_list>
#include <istream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tools/playtest/Arguments.h"
#include "tools/playtest/Playthrough.h"

namespace playtest {

/// The game is not as the step needs it. Under "within", the step is tried again in the next frame, so a step that
/// may be waited for throws this before it acts.
class StepFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct StepKind {
    std::string_view name;
    std::string_view usage;
    void (*run)(Playthrough& play, Arguments& arguments);
    bool launches = false;  ///< It may come while no game is running.
};

/// Adds steps to the language. In the family's source file: `const StepFamily steps{{"wait", "SECONDS", Wait}};`
struct StepFamily {
    StepFamily(std::initializer_list<StepKind> kinds);
};

/// The wallet, and each slot's worker or lock. A worker that a thief has not yet got home is still the player's, and
/// one that the player has paid for and carries belongs in the first free slot, or else in the player's hands.
std::string Possessions();

/// A line for each step.
std::string StepUsage();

/// Stops at the first step that fails or logs an error, and tells why on standard error. True if there was none.
bool RunScript(Playthrough& play, std::istream& script, std::string_view name);

}  // namespace playtest
