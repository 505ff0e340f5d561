// The design space every screen is laid out in: 1920 x 1080 UI units, origin at the centre, +y up.
#pragma once

namespace ft {

inline constexpr float DESIGN_WIDTH = 1920.0f;
inline constexpr float DESIGN_HEIGHT = 1080.0f;

}  // namespace ft
