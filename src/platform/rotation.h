// Rotations from Euler angles in degrees, applied z, then x, then y (the usual game-engine order).
#pragma once

#include "platform/vec.h"

namespace ft {

struct Rotation {
  double m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

  static Rotation fromEuler(Vec3 degrees);
  // Angles in [0, 360).
  Vec3 toEuler() const;
  Rotation operator*(const Rotation& o) const;
  Rotation inverse() const;
  // Inline: every kept world position and hit box of every level takes one.
  Vec3 apply(Vec3 v) const {
    return Vec3{static_cast<float>(m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z),
                static_cast<float>(m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z),
                static_cast<float>(m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z)};
  }
  bool isIdentity() const;
};

}  // namespace ft
