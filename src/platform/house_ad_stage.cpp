// Banners on the kept screen; the interstitial's cover, its close control and the paused game.
#include "platform/house_ad_stage.h"

#include <utility>

#include "platform/app.h"
#include "platform/components.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/screen.h"

namespace ft {
namespace {

// Draws the ads as scene objects: banners on the app's kept screen, the cover on the current
// screen, which it pauses. Banners are hidden while a cover is up; close() brings them back, and
// is reached from the close button, the back key, the loss of the covered object or a second
// cover(). Scenes may destroy these objects on their own, so each is held with a life guard that
// is asked before the object is touched. After shutdown() the app pointer is null and requests do
// nothing.
constexpr const char* BANNER_SPRITE = "house-banner";
constexpr const char* COVER_SPRITE = "house-interstitial";
constexpr const char* CLOSE_SPRITE = "button-close";
constexpr float CLOSE_SIZE = 100;
// Its touch area is a finger wide (9 mm on a phone), larger than the cross drawn.
constexpr float CLOSE_TOUCH_SIZE = 150;
// The close control sits in the top right corner, clear of the edge.
constexpr float CLOSE_INSET = 90;
constexpr const char* HEADLINE = "Every fifteen scores two. Can you find them all?";
constexpr Color HEADLINE_COLOR{255, 255, 255, 255};
constexpr int HEADLINE_SIZE = 56;
constexpr float HEADLINE_Y = -340;  // below the card fan of the art

// The guard is asked first: once it has expired the pointer may dangle, and reading isDestroyed()
// through it would be undefined.
bool isAlive(const std::weak_ptr<const void>& life, const SceneObject* obj) {
  return !life.expired() && obj && !obj->isDestroyed();
}

}  // namespace

EngineAdStage::EngineAdStage(App& app) : mApp(&app) {}

EngineAdStage::~EngineAdStage() = default;

// Drops the cover without running its closed callback or resuming its screen, as the app can no
// longer be used.
void EngineAdStage::shutdown() {
  mApp = nullptr;
  mCover.reset();
  mBanners.clear();
}

void EngineAdStage::post(GameTime delay, std::function<void()> op) {
  if (!mApp) return;
  mApp->keptScreen().scheduler().callAfter(delay, "", std::move(op));
}

void EngineAdStage::showBanner(int id, AdPosition position, float width, float height) {
  if (!mApp) return;
  Scene& scene = mApp->keptScreen().scene();
  SceneObject& banner = scene.create(BANNER_NAME, scene.root());
  banner.addComponent<Sprite>(BANNER_SPRITE, width, height);
  // The centre height that puts the banner's outer side on the design space's edge: a height of
  // 100 gives 540 - 50 = 490, negated at the bottom.
  const float edge = DESIGN_HEIGHT / 2 - height / 2;
  banner.setLocalPosition(Vec3{0, position == AdPosition::Bottom ? -edge : edge, 0});
  banner.addComponent<EdgeAnchor>(Vec2{0, position == AdPosition::Bottom ? -1.0f : 1.0f});
  banner.setDepth(BANNER_DEPTH);
  banner.setActive(!mCover);
  // An id has one banner at most: the old one under this id goes before the map entry is
  // overwritten, or its object would stay on screen with nothing to remove it.
  removeBanner(id);
  mBanners[id] = Banner{&banner, banner.lifeGuard()};
}

void EngineAdStage::removeBanner(int id) {
  auto it = mBanners.find(id);
  if (it == mBanners.end()) return;
  if (mApp && isAlive(it->second.mLife, it->second.mObject))
    mApp->keptScreen().scene().destroy(*it->second.mObject);
  mBanners.erase(it);
}

void EngineAdStage::showBanners(bool on) {
  for (auto& [id, banner] : mBanners)
    if (isAlive(banner.mLife, banner.mObject)) banner.mObject->setActive(on);
}

void EngineAdStage::cover(std::function<void()> onClosed) {
  if (!mApp) return;
  // The earlier cover ends fully, its callback included, before the new one is built.
  if (mCover) close();
  Screen* screen = mApp->currentScreen();
  if (!screen) {
    // With no screen to cover the caller still hears of a close, through the scheduler and not
    // inside this call.
    post(GameTime{0}, std::move(onClosed));
    return;
  }
  Scene& scene = screen->scene();
  SceneObject& cover = scene.create(COVER_NAME, scene.root());
  cover.setDepth(COVER_DEPTH);
  cover.addComponent<Sprite>(COVER_SPRITE, DESIGN_WIDTH, DESIGN_HEIGHT);
  // Catches every touch, so nothing under the advertisement can be played.
  cover.addComponent<HitArea>(Vec3{0, 0, 0}, Vec3{DESIGN_WIDTH, DESIGN_HEIGHT, 1});
  SceneObject& headline = scene.create("AdHeadline", cover);
  headline.setLocalPosition(Vec3{0, HEADLINE_Y, 0});
  headline.addComponent<Label>(HEADLINE, HEADLINE_COLOR, HEADLINE_SIZE);
  SceneObject& closer = scene.create(CLOSE_NAME, cover);
  // The centre lies at (960 - 90, 540 - 90) = (870, 450); the touch area reaches 75 further, so it
  // ends 15 units inside the design space.
  closer.setLocalPosition(
      Vec3{DESIGN_WIDTH / 2 - CLOSE_INSET, DESIGN_HEIGHT / 2 - CLOSE_INSET, 0});
  closer.addComponent<Sprite>(CLOSE_SPRITE, CLOSE_SIZE, CLOSE_SIZE);
  closer.addComponent<HitArea>(Vec3{0, 0, 0}, Vec3{CLOSE_TOUCH_SIZE, CLOSE_TOUCH_SIZE, 1});
  closer.addComponent<Button>([this] { close(); });

  screen->pause();
  Cover c;
  c.mScreen = screen;
  c.mObject = &cover;
  c.mLife = cover.lifeGuard();
  c.mOnClosed = std::move(onClosed);
  // The back key closes it, as on a phone; losing its screen ends it too.
  c.mWatch = mApp->keptScreen().scheduler().onEveryFrame([this] {
    if (!mCover || !mApp) return;
    if (!isAlive(mCover->mLife, mCover->mObject) || mApp->input().backWentDown()) close();
  });
  mCover = std::move(c);
  showBanners(false);
}

// The cover is moved out and cleared first, so a callback that calls cover() starts afresh and a
// nested close() returns at once.
void EngineAdStage::close() {
  if (!mCover || !mApp) return;
  Cover c = std::move(*mCover);
  mCover.reset();
  mApp->keptScreen().scheduler().removeFrameCallback(c.mWatch);
  // A dead object may mean that its screen is gone too, so the screen pointer is used only inside
  // this test.
  if (isAlive(c.mLife, c.mObject)) {
    c.mScreen->scene().destroy(*c.mObject);
    c.mScreen->resume();
  }
  showBanners(true);
  if (c.mOnClosed) c.mOnClosed();
}

SceneObject* EngineAdStage::closeControl() const {
  if (!mCover || !isAlive(mCover->mLife, mCover->mObject)) return nullptr;
  return mCover->mObject->child(CLOSE_NAME);
}

}  // namespace ft
