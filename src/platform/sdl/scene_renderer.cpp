// Turns scene objects into textured quads on the SDL renderer.
#include "platform/sdl/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/components.h"
#include "platform/scene.h"

namespace ft {
namespace {
// The bars around the design space: the felt's darkest green, so they read as table edge.
constexpr SDL_Color BAR_COLOUR{8, 26, 15, 255};
// Below this share of its size an object stands edge-on and draws nothing.
constexpr float EDGE_ON = 0.01f;

// Unrotated quads take the plain copy: the software renderer's rotating path is far slower.
void copy(SDL_Renderer* r, SDL_Texture* tex, const SDL_FRect& dst, double angle) {
  if (std::abs(angle) < 0.01)
    SDL_RenderCopyF(r, tex, nullptr, &dst);
  else
    SDL_RenderCopyExF(r, tex, nullptr, &dst, angle, nullptr, SDL_FLIP_NONE);
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, SpriteCache& sprites, TextRenderer& text)
    : mRenderer(renderer), mSprites(sprites), mText(text) {}

void SceneRenderer::setOutputSize(int pixelWidth, int pixelHeight) {
  if (pixelWidth == mWidth && pixelHeight == mHeight) return;
  mWidth = pixelWidth;
  mHeight = pixelHeight;
  mBox = Letterbox::fit(pixelWidth, pixelHeight);
  // Every drawn size changed: rasterize again at the new density.
  mSprites.clear();
  mText.clear();
}

void SceneRenderer::beginFrame() {
  SDL_RenderSetClipRect(mRenderer, nullptr);
  SDL_SetRenderDrawColor(mRenderer, BAR_COLOUR.r, BAR_COLOUR.g, BAR_COLOUR.b, BAR_COLOUR.a);
  SDL_RenderClear(mRenderer);
  // No clip: the room beyond the design space is screen too (edge-anchored panels live there).
  mDrawn = 0;
}

void SceneRenderer::draw(const std::vector<Scene*>& scenes) {
  for (Scene* scene : scenes) {
    if (!scene) continue;
    for (SceneObject* obj : scene->drawOrder()) drawObject(*obj);
  }
}

void SceneRenderer::endFrame() {
  SDL_RenderSetClipRect(mRenderer, nullptr);
  mText.endFrame();
}

ScreenPlacement SceneRenderer::place(const SceneObject& obj) const {
  const Vec3 p = obj.worldPosition();
  const Rotation r = obj.worldRotation();
  const float s = obj.worldScale();
  // The object's own x and y axes seen on the screen plane.
  const Vec3 ax = r.apply({1, 0, 0});
  const Vec3 ay = r.apply({0, 1, 0});
  const double up = std::hypot(ay.x, ay.y);
  const double area = std::abs(static_cast<double>(ax.x) * ay.y - static_cast<double>(ax.y) * ay.x);
  ScreenPlacement out;
  out.mCentreX = mBox.toPixelX(p.x);
  out.mCentreY = mBox.toPixelY(p.y);
  out.mUnsqueezed = s * mBox.mPixelsPerUnit;
  out.mScaleY = static_cast<float>(up) * out.mUnsqueezed;
  out.mScaleX = up > 1e-6 ? static_cast<float>(area / up) * out.mUnsqueezed : 0.0f;
  // Counter-clockwise with +y up is clockwise in pixels with +y down: SDL's sense, negated.
  out.mAngleDegrees = up > 1e-6 ? -std::atan2(-ay.x, ay.y) * 180.0 / std::numbers::pi : 0.0;
  return out;
}

void SceneRenderer::drawObject(const SceneObject& obj) {
  const Sprite* sprite = obj.get<Sprite>();
  const Label* label = obj.get<Label>();
  const bool hasSprite = sprite && sprite->enabled() && !sprite->name.empty();
  const bool hasLabel = label && label->enabled() && !label->text.empty();
  if (!hasSprite && !hasLabel) return;
  const float alpha = std::clamp(worldOpacity(obj), 0.0f, 1.0f);
  if (alpha <= 0.0f) return;
  const ScreenPlacement at = place(obj);
  if (at.mScaleX < EDGE_ON * at.mUnsqueezed || at.mScaleY < EDGE_ON * at.mUnsqueezed) return;

  if (hasSprite && sprite->fillsScreen && sprite->width > 0 && sprite->height > 0 && mWidth > 0 && mHeight > 0) {
    // Rasterized to cover the screen at its own aspect, then stretched to the screen's.
    const float cover = std::max(mWidth / sprite->width, mHeight / sprite->height);
    if (SDL_Texture* tex = mSprites.texture(sprite->name, sprite->width * cover, sprite->height * cover)) {
      SDL_SetTextureAlphaMod(tex, static_cast<Uint8>(std::lround(alpha * 255)));
      SDL_RenderCopy(mRenderer, tex, nullptr, nullptr);
      ++mDrawn;
    }
  } else if (hasSprite && sprite->width > 0 && sprite->height > 0) {
    SDL_Texture* tex = mSprites.texture(sprite->name, sprite->width * at.mUnsqueezed, sprite->height * at.mUnsqueezed);
    if (tex) {
      const float w = sprite->width * at.mScaleX, h = sprite->height * at.mScaleY;
      const SDL_FRect dst{at.mCentreX - w / 2, at.mCentreY - h / 2, w, h};
      SDL_SetTextureAlphaMod(tex, static_cast<Uint8>(std::lround(alpha * 255)));
      copy(mRenderer, tex, dst, at.mAngleDegrees);
      ++mDrawn;
    }
  }
  if (hasLabel && label->fontSize > 0) {
    // Rendered at the size it shows, so text stays crisp at any density.
    const float exact = label->fontSize * at.mUnsqueezed;
    const int pixelSize = std::max(1, static_cast<int>(std::lround(exact)));
    const TextRenderer::Rendered t = mText.render(label->text, pixelSize, LABELS_BOLD);
    if (t.mTexture) {
      const float fit = exact / pixelSize;
      const float w = t.mWidth * fit * at.mScaleX / at.mUnsqueezed, h = t.mHeight * fit * at.mScaleY / at.mUnsqueezed;
      const SDL_FRect dst{at.mCentreX - w / 2, at.mCentreY - h / 2, w, h};
      SDL_SetTextureColorMod(t.mTexture, label->color.r, label->color.g, label->color.b);
      SDL_SetTextureAlphaMod(t.mTexture, static_cast<Uint8>(std::lround(alpha * label->color.a)));
      copy(mRenderer, t.mTexture, dst, at.mAngleDegrees);
      ++mDrawn;
    }
  }
}

}  // namespace ft
