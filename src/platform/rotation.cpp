// Euler angles to rotation matrices and back.
#include "platform/rotation.h"

#include <cmath>
#include <numbers>

namespace ft {

namespace {

constexpr double DEG = std::numbers::pi / 180.0;

double wrapDegrees(double d) {
  d = std::fmod(d, 360.0);
  if (d < 0) d += 360.0;
  // Values a rounding error below 360 read as 0.
  if (d >= 360.0 - 1e-4) d = 0;
  return d;
}

}  // namespace

Rotation Rotation::fromEuler(Vec3 e) {
  // R = Ry * Rx * Rz
  // Most objects are not turned at all and most turns are about one axis: an unturned axis
  // takes cos 1 and the sine of its signed zero, the very values the functions give, without
  // calling them.
  const auto cosOf = [](float deg) { return deg == 0 ? 1.0 : std::cos(deg * DEG); };
  const auto sinOf = [](float deg) { return deg == 0 ? static_cast<double>(deg) : std::sin(deg * DEG); };
  double cx = cosOf(e.x), sx = sinOf(e.x);
  double cy = cosOf(e.y), sy = sinOf(e.y);
  double cz = cosOf(e.z), sz = sinOf(e.z);
  Rotation r;
  r.m[0][0] = cy * cz + sy * sx * sz;
  r.m[0][1] = -cy * sz + sy * sx * cz;
  r.m[0][2] = sy * cx;
  r.m[1][0] = cx * sz;
  r.m[1][1] = cx * cz;
  r.m[1][2] = -sx;
  r.m[2][0] = -sy * cz + cy * sx * sz;
  r.m[2][1] = sy * sz + cy * sx * cz;
  r.m[2][2] = cy * cx;
  return r;
}

Vec3 Rotation::toEuler() const {
  double sx = -m[1][2];
  if (sx > 1) sx = 1;
  if (sx < -1) sx = -1;
  double x = std::asin(sx);
  double y, z;
  if (std::fabs(sx) > 0.999999) {
    y = std::atan2(-m[2][0], m[0][0]);
    z = 0;
  } else {
    y = std::atan2(m[0][2], m[2][2]);
    z = std::atan2(m[1][0], m[1][1]);
  }
  return Vec3{static_cast<float>(wrapDegrees(x / DEG)), static_cast<float>(wrapDegrees(y / DEG)),
              static_cast<float>(wrapDegrees(z / DEG))};
}

Rotation Rotation::operator*(const Rotation& o) const {
  Rotation r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      double s = 0;
      for (int k = 0; k < 3; ++k) s += m[i][k] * o.m[k][j];
      r.m[i][j] = s;
    }
  return r;
}

Rotation Rotation::inverse() const {
  Rotation r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r.m[i][j] = m[j][i];
  return r;
}

bool Rotation::isIdentity() const {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (std::fabs(m[i][j] - (i == j ? 1.0 : 0.0)) > 1e-9) return false;
  return true;
}

}  // namespace ft
