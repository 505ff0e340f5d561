// Draws screens' scenes with SDL_Renderer: sprites and labels by panel depth, letterboxed.
//
// Limits: orthographic, no perspective. An object's world rotation is drawn as what it
// does to the object's axes on the screen plane: a turn about the vertical axis squeezes
// it horizontally by |cos angle| (a card flip), about the horizontal axis vertically, and
// about the view axis it rotates. A mirrored (back-facing) object is drawn unmirrored:
// cards show their back by their children, not by mirroring. Sprites and labels are
// centred on their object; a label's several lines are centred on each other.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <vector>

#include "platform/sdl/layer_cache.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/quad.h"
#include "platform/sdl/sprite_cache.h"
#include "platform/sdl/text_renderer.h"

namespace ft {

class Scene;
class SceneObject;

// How an object's world transform lands on the screen.
struct ScreenPlacement {
  float mCentreX = 0, mCentreY = 0;  // pixels
  float mScaleX = 0, mScaleY = 0;    // pixels per local UI unit, squeeze included
  float mUnsqueezed = 0;             // pixels per local UI unit without the squeeze
  double mAngleDegrees = 0;          // clockwise on screen, as SDL rotates
};

// The sprites the scenes' next frame on an output of this size would rasterize, in drawing
// order, without drawing: what start-up rasterizes ahead while the renderer is made.
std::vector<SpriteAsk> spritesToDraw(const std::vector<Scene*>& scenes, int pixelWidth, int pixelHeight);

class SceneRenderer {
 public:
  SceneRenderer(SDL_Renderer* renderer, SpriteCache& sprites, TextRenderer& text);

  // The renderer's output size changed (resize, full screen, other pixel density).
  void setOutputSize(int pixelWidth, int pixelHeight);
  const Letterbox& letterbox() const { return mBox; }
  int outputWidth() const { return mWidth; }
  int outputHeight() const { return mHeight; }

  // Clears to the bar colour and limits drawing to the design space.
  void beginFrame();
  // Gathers the active objects of each scene in turn, later scenes on top.
  void draw(const std::vector<Scene*>& scenes);
  // Draws what was gathered.
  void endFrame();

  ScreenPlacement place(const SceneObject& obj) const;
  std::size_t drawnLastFrame() const { return mDrawn; }
  LayerCache& layers() { return mLayers; }

 private:
  void drawObject(const SceneObject& obj);

  SDL_Renderer* mRenderer;
  SpriteCache& mSprites;
  TextRenderer& mText;
  LayerCache mLayers;
  Letterbox mBox;
  int mWidth = 0, mHeight = 0;
  SDL_Rect mView{};
  std::size_t mDrawn = 0;
  std::vector<Quad> mQuads;  // the frame so far
  std::size_t mClearsSeen = 0;
  std::vector<std::uint64_t> mLastScenes;  // the serials of the latest frame's scenes
  bool mNewScreen = false;          // this frame's scenes differ from the last frame's
};

}  // namespace ft
