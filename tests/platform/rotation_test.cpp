// Rotations: the short way for unturned objects gives the very bits of the full product.
#include "platform/rotation.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

namespace ft {
namespace {

std::uint32_t bits(float f) { return std::bit_cast<std::uint32_t>(f); }

TEST(Rotation, AnUnturnedRotationAppliesBitForBitAsTheFullProduct) {
  const Rotation unturned = Rotation::fromEuler(Vec3{0, 0, 0});
  ASSERT_TRUE(unturned.mUnturned);
  Rotation full = unturned;  // the same matrix, taken the long way
  full.mUnturned = false;
  constexpr float INF = std::numeric_limits<float>::infinity();
  constexpr float TINY = std::numeric_limits<float>::denorm_min();
  const Vec3 cases[] = {
      {0.0f, 0.0f, 0.0f},       {-0.0f, -0.0f, -0.0f},  {-0.0f, 0.0f, -0.0f},    {0.0f, -0.0f, 5.0f},
      {-0.0f, -3.0f, -0.0f},    {1.5f, -2.25f, 3.0f},   {-1e30f, 1e30f, -1e-30f}, {TINY, -TINY, TINY},
      {123456.7f, -0.0f, 2.0f}, {3.0f, INF, -1.0f},     {-INF, 0.0f, INF},
  };
  for (const Vec3& v : cases) {
    const Vec3 a = unturned.apply(v), b = full.apply(v);
    EXPECT_EQ(bits(a.x), bits(b.x)) << v.x << " " << v.y << " " << v.z;
    EXPECT_EQ(bits(a.y), bits(b.y)) << v.x << " " << v.y << " " << v.z;
    EXPECT_EQ(bits(a.z), bits(b.z)) << v.x << " " << v.y << " " << v.z;
  }
}

TEST(Rotation, OnlyAnglesThatAreAllZeroTakeTheShortWay) {
  EXPECT_FALSE(Rotation::fromEuler(Vec3{0, 0, 90}).mUnturned);
  EXPECT_FALSE(Rotation::fromEuler(Vec3{360, 0, 0}).mUnturned);
  EXPECT_FALSE(Rotation().mUnturned);  // a plain identity has +0 where the unturned one has -0
  EXPECT_FALSE((Rotation::fromEuler({}) * Rotation::fromEuler({})).mUnturned);
}

}  // namespace
}  // namespace ft
