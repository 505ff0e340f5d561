// Rotations from Euler angles: the shortcuts for unturned axes keep every bit of the formula.
#include "platform/rotation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>

namespace ft {
namespace {

// The formula with every sine and cosine called, the zero signs as they come.
Rotation byFormula(Vec3 e) {
  const double deg = std::numbers::pi / 180.0;
  // The float angle is widened to double before the sine and cosine, so a different precision or
  // order of conversion could change the last bits compared below.
  const double cx = std::cos(e.x * deg), sx = std::sin(e.x * deg);
  const double cy = std::cos(e.y * deg), sy = std::sin(e.y * deg);
  const double cz = std::cos(e.z * deg), sz = std::sin(e.z * deg);
  Rotation r;
  // The nine entries are the product Y * X * Z multiplied out: on a column vector the z turn acts
  // first, then x, then y.
  r.m[0][0] = cy * cz + sy * sx * sz;
  r.m[0][1] = -cy * sz + sy * sx * cz;
  r.m[0][2] = sy * cx;
  r.m[1][0] = cx * sz;
  r.m[1][1] = cx * cz;
  // With e.x at 0.0 this entry is -0.0, and with e.x at -0.0 it is +0.0.
  r.m[1][2] = -sx;
  r.m[2][0] = -sy * cz + cy * sx * sz;
  r.m[2][1] = sy * sz + cy * sx * cz;
  r.m[2][2] = cy * cx;
  return r;
}

TEST(Rotation, UnturnedAxesGiveTheFormulasBitsSignedZerosAndAll) {
  const float z = 0.0f, nz = -0.0f;
  // 180 and 360 are not unturned: pi is rounded, so the sine of 180 degrees comes out near
  // 1.2e-16, not zero.
  const Vec3 cases[] = {
      {z, z, z},       {nz, z, z},      {z, nz, z},    {z, z, nz},       {nz, nz, nz},
      {z, 180, z},     {nz, 180, nz},   {z, z, 90},    {nz, z, -90},     {37.5f, z, z},
      {z, -12.25f, nz}, {30, 45, z},    {nz, 45, 60},  {10, 20, 30},     {360, z, 720},
      {-180, nz, 1e-6f},
  };
  for (const Vec3& e : cases) {
    const Rotation got = Rotation::fromEuler(e);
    const Rotation want = byFormula(e);
    // Bytes are compared because == holds 0.0 and -0.0 equal and would miss a lost sign.
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c)
        EXPECT_EQ(std::memcmp(&got.m[r][c], &want.m[r][c], sizeof(double)), 0)
            << "(" << e.x << (std::signbit(e.x) ? "-" : "") << ", " << e.y << (std::signbit(e.y) ? "-" : "")
            << ", " << e.z << (std::signbit(e.z) ? "-" : "") << ") [" << r << "][" << c << "]: " << got.m[r][c]
            << " against " << want.m[r][c];
  }
}

}  // namespace
}  // namespace ft
