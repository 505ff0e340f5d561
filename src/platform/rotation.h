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
  Vec3 apply(Vec3 v) const;
  bool isIdentity() const;
};

}  // namespace ft
