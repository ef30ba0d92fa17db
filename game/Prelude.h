#pragma once

#include "engine/core/Color.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace NQExtension {}
namespace SimpleCharacter {}

// The game is the last layer, and speaks the words of those beneath it without prefixes.
using namespace engine;
using namespace NQExtension;
using namespace SimpleCharacter;
