#pragma once

#include "engine/core/math.h"

/// The fixed portrait screen that every window is scaled to. Screen points count pixels from its bottom left.
namespace stackwagon::Screen {

inline constexpr float Width = 1080.f;
inline constexpr float Height = 1920.f;
inline constexpr float PixelsPerUnit = 96.f;

}  // namespace stackwagon::Screen
