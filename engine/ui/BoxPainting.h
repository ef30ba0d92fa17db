#pragma once

#include "engine/core/Color.h"

namespace engine {

class Painter;
struct BoxLook;

/// Paints a rounded box as rings around its face, so that no pixel of a large panel is painted twice.
void PaintBox(Painter& painter, Rect area, const BoxLook& look, Color tint);

}  // namespace engine
