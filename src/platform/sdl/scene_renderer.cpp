// Turns scene objects into textured quads on the SDL renderer.
#include "platform/sdl/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/components.h"
#include "platform/scene.h"

namespace ft {
namespace {
// The bars around the design space: the felt's darkest green, so they read as table edge.
constexpr SDL_Color BAR_COLOUR{8, 26, 15, 255};
// Below this share of its size an object stands edge-on and draws nothing.
constexpr float EDGE_ON = 0.01f;

// A quad drawn within this many pixels of its raster's size is drawn at the raster's size.
constexpr float SNAP_PIXELS = 1.0f;
constexpr double NO_TURN_DEGREES = 0.01;

// Unrotated quads take the plain copy: the software renderer's rotating path is far slower.
// One drawn at about its raster's size lands 1:1 on whole pixels: the software renderer
// truncates a fractional size to one pixel short of the raster and would scale every such
// copy, several times the cost of a plain blit and a little blurred.
Quad quadOf(SDL_Texture* tex, SDL_FRect dst, double angle, Uint8 alpha) {
  if (std::abs(angle) >= NO_TURN_DEGREES) return Quad{tex, dst, angle, alpha};
  int tw = 0, th = 0;
  SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
  const auto w = static_cast<float>(tw), h = static_cast<float>(th);
  if (std::abs(dst.w - w) < SNAP_PIXELS && std::abs(dst.h - h) < SNAP_PIXELS) {
    const float centreX = dst.x + dst.w / 2, centreY = dst.y + dst.h / 2;
    dst = {std::round(centreX - w / 2), std::round(centreY - h / 2), w, h};
  }
  return Quad{tex, dst, 0, alpha};
}

ScreenPlacement placeOn(const Letterbox& box, const SceneObject& obj) {
  const Vec3 p = obj.worldPosition();
  const Rotation r = obj.worldRotation();
  const float s = obj.worldScale();
  // The object's own x and y axes seen on the screen plane.
  const Vec3 ax = r.apply({1, 0, 0});
  const Vec3 ay = r.apply({0, 1, 0});
  const double up = std::hypot(ay.x, ay.y);
  const double area = std::abs(static_cast<double>(ax.x) * ay.y - static_cast<double>(ax.y) * ay.x);
  ScreenPlacement out;
  out.mCentreX = box.toPixelX(p.x);
  out.mCentreY = box.toPixelY(p.y);
  out.mUnsqueezed = s * box.mPixelsPerUnit;
  out.mScaleY = static_cast<float>(up) * out.mUnsqueezed;
  out.mScaleX = up > 1e-6 ? static_cast<float>(area / up) * out.mUnsqueezed : 0.0f;
  // Counter-clockwise with +y up is clockwise in pixels with +y down: SDL's sense, negated.
  out.mAngleDegrees = up > 1e-6 ? -std::atan2(-ay.x, ay.y) * 180.0 / std::numbers::pi : 0.0;
  return out;
}

// Some of a quad of this size, centred and turned as placed, falls in the view.
bool inView(const SDL_Rect& view, const ScreenPlacement& at, float width, float height) {
  // The bounds of the turned rectangle, with a pixel to spare for the rounding of the copy.
  const double turn = at.mAngleDegrees * std::numbers::pi / 180.0;
  const double c = std::abs(std::cos(turn)), s = std::abs(std::sin(turn));
  const double halfW = (width * c + height * s) / 2 + 1, halfH = (width * s + height * c) / 2 + 1;
  return at.mCentreX + halfW > view.x && at.mCentreX - halfW < view.x + view.w && at.mCentreY + halfH > view.y &&
         at.mCentreY - halfH < view.y + view.h;
}

// The placement of a visible object: nullopt when it is transparent or edge-on.
std::optional<ScreenPlacement> visiblePlacement(const Letterbox& box, const SceneObject& obj, float alpha) {
  if (alpha <= 0.0f) return std::nullopt;
  const ScreenPlacement at = placeOn(box, obj);
  if (at.mScaleX < EDGE_ON * at.mUnsqueezed || at.mScaleY < EDGE_ON * at.mUnsqueezed) return std::nullopt;
  return at;
}

// The raster a visible object's sprite is drawn from, nullopt when it draws none.
std::optional<SpriteAsk> spriteAskOf(const SceneObject& obj, const ScreenPlacement& at, int width, int height) {
  const Sprite* sprite = obj.get<Sprite>();
  if (!sprite || !sprite->enabled() || sprite->name.empty() || sprite->width <= 0 || sprite->height <= 0)
    return std::nullopt;
  if (sprite->fillsScreen) {
    if (width <= 0 || height <= 0) return std::nullopt;
    // Rasterized to cover the screen at its own aspect and copied 1:1, centred: what overhangs
    // the screen is cut, nothing is stretched, and the copy stays plain for the layer cache.
    const float cover = std::max(width / sprite->width, height / sprite->height);
    // A pixel over, so rounding in the rasterizer never leaves a bar.
    return SpriteAsk{sprite->name, sprite->width * cover + 1, sprite->height * cover + 1};
  }
  // Art parked off screen (a dialog waiting to slide in) is neither drawn nor rasterized
  // until it comes into view.
  if (!inView(SDL_Rect{0, 0, width, height}, at, sprite->width * at.mScaleX, sprite->height * at.mScaleY))
    return std::nullopt;
  return SpriteAsk{sprite->name, sprite->width * at.mUnsqueezed, sprite->height * at.mUnsqueezed};
}

}  // namespace

std::vector<SpriteAsk> spritesToDraw(const std::vector<Scene*>& scenes, int pixelWidth, int pixelHeight) {
  const Letterbox box = Letterbox::fit(pixelWidth, pixelHeight);
  std::vector<SpriteAsk> asks;
  for (const Scene* scene : scenes) {
    if (!scene) continue;
    for (const SceneObject* obj : scene->drawOrder()) {
      const auto at = visiblePlacement(box, *obj, std::clamp(worldOpacity(*obj), 0.0f, 1.0f));
      if (!at) continue;
      if (auto ask = spriteAskOf(*obj, *at, pixelWidth, pixelHeight)) asks.push_back(std::move(*ask));
    }
  }
  return asks;
}

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, SpriteCache& sprites, TextRenderer& text)
    : mRenderer(renderer), mSprites(sprites), mText(text), mLayers(renderer) {}

void SceneRenderer::setOutputSize(int pixelWidth, int pixelHeight) {
  if (pixelWidth == mWidth && pixelHeight == mHeight) return;
  mWidth = pixelWidth;
  mHeight = pixelHeight;
  mBox = Letterbox::fit(pixelWidth, pixelHeight);
  // Every drawn size changed: rasterize again at the new density.
  mSprites.clear();
  mText.clear();
  mLayers.clear();
}

void SceneRenderer::beginFrame() {
  SDL_RenderSetClipRect(mRenderer, nullptr);
  SDL_SetRenderDrawColor(mRenderer, BAR_COLOUR.r, BAR_COLOUR.g, BAR_COLOUR.b, BAR_COLOUR.a);
  SDL_RenderClear(mRenderer);
  // The whole screen is in view: edge-anchored panels live beyond the design space.
  mView = SDL_Rect{0, 0, mWidth, mHeight};
  mDrawn = 0;
  mQuads.clear();
}

void SceneRenderer::draw(const std::vector<Scene*>& scenes) {
  // A new screen: what it does not draw in its first frame was the last one's (the title's
  // art during play, 8 MB for its background alone at 1080p) and is let go after it.
  std::vector<std::uint64_t> serials;
  serials.reserve(scenes.size());
  for (const Scene* scene : scenes) serials.push_back(scene ? scene->serial() : 0);
  mNewScreen = serials != mLastScenes;
  if (mNewScreen) {
    mSprites.startTally();
    mLastScenes = std::move(serials);
  }
  for (Scene* scene : scenes) {
    if (!scene) continue;
    for (SceneObject* obj : scene->drawOrder()) drawObject(*obj);
  }
}

void SceneRenderer::endFrame() {
  // Rasters freed since the last frame may come back at the same addresses.
  const std::size_t clears = mSprites.clears() + mText.clears();
  if (clears != mClearsSeen) mLayers.clear();
  mClearsSeen = clears;
  mLayers.draw(mQuads, mWidth, mHeight, mView, BAR_COLOUR);
  SDL_RenderSetClipRect(mRenderer, nullptr);
  if (mNewScreen) {
    mNewScreen = false;
    mSprites.dropUnused();
    mText.dropUndrawn();
#if defined(__GLIBC__)
    malloc_trim(0);  // the freed rasters are large: hand their pages back now
#endif
  }
  mText.endFrame();
}

ScreenPlacement SceneRenderer::place(const SceneObject& obj) const { return placeOn(mBox, obj); }

void SceneRenderer::drawObject(const SceneObject& obj) {
  const Sprite* sprite = obj.get<Sprite>();
  const Label* label = obj.get<Label>();
  const bool hasSprite = sprite && sprite->enabled() && !sprite->name.empty();
  const bool hasLabel = label && label->enabled() && !label->text.empty();
  if (!hasSprite && !hasLabel) return;
  const float alpha = std::clamp(worldOpacity(obj), 0.0f, 1.0f);
  const auto placed = visiblePlacement(mBox, obj, alpha);
  if (!placed) return;
  const ScreenPlacement& at = *placed;

  const auto ask = hasSprite ? spriteAskOf(obj, at, mWidth, mHeight) : std::nullopt;
  if (SDL_Texture* tex = ask ? mSprites.texture(ask->mName, ask->mPixelWidth, ask->mPixelHeight) : nullptr) {
    SDL_FRect dst{};
    double angle = 0;
    if (sprite->fillsScreen) {
      int tw = 0, th = 0;
      SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
      dst = SDL_FRect{std::floor((mWidth - tw) / 2.0f), std::floor((mHeight - th) / 2.0f), static_cast<float>(tw),
                      static_cast<float>(th)};
    } else {
      const float w = sprite->width * at.mScaleX, h = sprite->height * at.mScaleY;
      dst = SDL_FRect{at.mCentreX - w / 2, at.mCentreY - h / 2, w, h};
      angle = at.mAngleDegrees;
    }
    mQuads.push_back(quadOf(tex, dst, angle, static_cast<Uint8>(std::lround(alpha * 255))));
    ++mDrawn;
  }
  if (hasLabel && label->fontSize > 0) {
    // Rendered at the size it shows, so text stays crisp at any density.
    const float exact = label->fontSize * at.mUnsqueezed;
    const int pixelSize = std::max(1, static_cast<int>(std::lround(exact)));
    const TextSize extent = mText.measure(label->text, pixelSize, LABELS_BOLD);
    const float k = exact / pixelSize / at.mUnsqueezed;
    const float narrow = std::clamp(label->widthScale, 0.1f, 1.0f);
    if (!inView(mView, at, extent.width * narrow * k * at.mScaleX, extent.height * k * at.mScaleY)) return;
    const SDL_Color colour{label->color.r, label->color.g, label->color.b, 255};
    const TextRenderer::Rendered t = mText.render(label->text, pixelSize, LABELS_BOLD, colour);
    if (t.mTexture) {
      const float fit = exact / pixelSize;
      const float w = t.mWidth * narrow * fit * at.mScaleX / at.mUnsqueezed, h = t.mHeight * fit * at.mScaleY / at.mUnsqueezed;
      const SDL_FRect dst{at.mCentreX - w / 2, at.mCentreY - h / 2, w, h};
      mQuads.push_back(quadOf(t.mTexture, dst, at.mAngleDegrees, static_cast<Uint8>(std::lround(alpha * label->color.a))));
      ++mDrawn;
    }
  }
}

}  // namespace ft
