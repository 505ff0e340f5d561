// The pool of scene objects and components: blocks come back by size, across threads too.
#include "platform/object_pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "platform/components.h"
#include "platform/scene.h"

namespace ft {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool POOLED = false;  // the sanitizer must see every free
#else
constexpr bool POOLED = true;
#endif

TEST(ObjectPool, AFreedBlockServesItsOwnSizeAgainAndNoOther) {
  struct Case {
    std::size_t mFreed, mAsked;
    bool mSame;
  };
  const Case cases[] = {
      {40, 40, POOLED},   // the same size
      {40, 33, POOLED},   // the same step of 16
      {40, 56, false},    // the next step up
      {200, 24, false},   // a smaller one
      {600, 600, false},  // past the largest kept
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mFreed) + " then " + std::to_string(c.mAsked));
    void* first = object_pool::allocate(c.mFreed);
    object_pool::release(first, c.mFreed);
    void* second = object_pool::allocate(c.mAsked);
    // A block in a list is still the pool's, so the allocator cannot hand it out elsewhere.
    if (c.mSame) {
      EXPECT_EQ(second, first);
    } else if (POOLED && c.mFreed <= object_pool::LARGEST) {
      EXPECT_NE(second, first);
    }
    object_pool::release(second, c.mAsked);
  }
}

TEST(ObjectPool, ScenesAndComponentsMadeOnOneThreadAreFreedOnAnother) {
  auto scene = std::make_unique<Scene>();
  for (int i = 0; i < 50; ++i) scene->create("part", scene->root()).addComponent<Sprite>("card-back", 10, 20);
  std::thread([&scene] { scene.reset(); }).join();
  EXPECT_EQ(scene, nullptr);
  // The thread's lists went with it; this thread goes on making and freeing.
  Scene again;
  SceneObject& obj = again.create("card", again.root());
  obj.addComponent<Label>("A", Color{}, 20);
  again.destroy(obj);
  again.collectDestroyed();
  EXPECT_EQ(again.root().childCount(), 0u);
}

}  // namespace
}  // namespace ft
