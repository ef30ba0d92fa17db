#pragma once

#include "engine/core/Math.h"

/// Positions are screen pixels with a Z of 0, and zero if there is no such touch.
namespace NQExtension::GestureExtensionKVT {

engine::Vec3 GetFingerPosition(int touchId);
/// Of the oldest touch.
engine::Vec3 TouchPosition();
/// No object claims a gesture for itself.
constexpr bool IsPointerOverObject() { return false; }

}  // namespace NQExtension::GestureExtensionKVT
