// Window, renderer and the sleeping event loop.
#include "platform/sdl/window_game.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/app.h"
#include "platform/game_time.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/sdl/asset_paths.h"
#include "platform/sdl/input_bridge.h"
#include "platform/sdl/mixer_audio.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/sprite_cache.h"
#include "platform/sdl/text_renderer.h"
#include "platform/sound_synthesis.h"
#include "platform/trace.h"

namespace ft {
namespace {

constexpr const char* WINDOW_TITLE = "Fifteen-Two";
constexpr const char* ORG_NAME = "fifteen-two";
constexpr const char* APP_NAME = "fifteen-two";
// Frames while something moves; vsync paces them where the renderer has it.
constexpr auto FRAME_INTERVAL = std::chrono::microseconds(16667);
// Longest sleep: also bounds how late a due item could run if a wake-up were missed.
constexpr int MAX_WAIT_MS = 1000;

using WallClock = std::chrono::steady_clock;

class WindowGame {
 public:
  WindowGame(const WindowOptions& options, const ScreenRegistrar& registerScreens);
  ~WindowGame();
  bool isReady() const { return mReady; }
  int run();

 private:
  void handle(const SDL_Event& e);
  void updateSizes();
  void toggleFullScreen();
  int waitMilliseconds() const;
  void render();
  void setIcon();

  WindowOptions mOptions;
  ScreenRegistrar mRegister;
  bool mReady = false;
  bool mQuit = false;
  bool mDirty = true;
  bool mMinimised = false;
  SDL_Window* mWindow = nullptr;
  SDL_Renderer* mRenderer = nullptr;
  std::filesystem::path mAssets;
  std::unique_ptr<SpriteCache> mSprites;
  std::unique_ptr<TextRenderer> mText;
  std::unique_ptr<SceneRenderer> mScene;
  std::unique_ptr<MixerAudio> mAudio;
  std::unique_ptr<Settings> mSettings;
  RealClock mClock;
  std::unique_ptr<App> mApp;
  std::unique_ptr<InputBridge> mInput;
  WallClock::time_point mStarted = WallClock::now();
  WallClock::time_point mLastFrame{};
  bool mFirstFrameLogged = false;
  long mFrames = 0;
  double mSlowestFrameMs = 0;  // after the first, whose rasterizing is start-up
};

WindowGame::WindowGame(const WindowOptions& options, const ScreenRegistrar& registerScreens)
    : mOptions(options), mRegister(registerScreens) {
  // The first click on a window that is not focused still plays (a card, a button).
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    logLine(std::string("no video: ") + SDL_GetError());
    return;
  }
  mAssets = findAssetsDir();
  if (mAssets.empty()) logLine("assets folder not found: drawing without art");

  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.mFullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  mWindow = SDL_CreateWindow(WINDOW_TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.mWidth,
                             options.mHeight, flags);
  if (!mWindow) {
    logLine(std::string("no window: ") + SDL_GetError());
    return;
  }
  SDL_SetWindowMinimumSize(mWindow, 480, 270);
  setIcon();
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");  // smooth scaling of cached rasters
  mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!mRenderer) mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_SOFTWARE);
  if (!mRenderer) {
    logLine(std::string("no renderer: ") + SDL_GetError());
    return;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(mRenderer, &info) == 0) logLine(std::string("renderer: ") + info.name);

  mSprites = std::make_unique<SpriteCache>(mRenderer, mAssets / "art");
  mText = std::make_unique<TextRenderer>(mRenderer, mAssets / "fonts");
  mScene = std::make_unique<SceneRenderer>(mRenderer, *mSprites, *mText);
  mAudio = std::make_unique<MixerAudio>();
  mAudio->setClipMaker(SYNTH_SLOT_COUNT, [](int slot) { return synthesizeClip(slot); });

  std::optional<std::filesystem::path> prefs;
  if (char* p = SDL_GetPrefPath(ORG_NAME, APP_NAME)) {
    prefs = std::filesystem::path(p);
    SDL_free(p);
  }
  const auto configDir = chooseConfigDir(options.mConfigDir, prefs);
  mSettings = configDir ? std::make_unique<Settings>(*configDir) : std::make_unique<Settings>();

  trace().setKeeping(false);  // a window may stay open for days; --trace still echoes every line
  AppServices services;
  services.mClock = &mClock;
  services.mRealClock = &mClock;
  services.mAudio = mAudio.get();
  services.mText = mText.get();
  services.mSettings = mSettings.get();
  mApp = std::make_unique<App>(services);
  mInput = std::make_unique<InputBridge>(mApp->input());
  updateSizes();
  if (mRegister) mRegister(*mApp);
  if (!mApp->loadScreen(options.mStartScreen)) logLine("no screen named " + options.mStartScreen);
  mReady = true;
}

WindowGame::~WindowGame() {
  if (mFrames > 0)
    logLine("frames drawn " + std::to_string(mFrames) + ", slowest after the first " + std::to_string(mSlowestFrameMs) +
            " ms");
  mApp.reset();  // screens first: they hold sound players and scene objects
  mInput.reset();
  mAudio.reset();
  mScene.reset();
  mText.reset();
  mSprites.reset();
  if (mRenderer) SDL_DestroyRenderer(mRenderer);
  if (mWindow) SDL_DestroyWindow(mWindow);
  SDL_Quit();
}

void WindowGame::setIcon() {
  const auto path = mAssets / "art" / "app-icon.svg";
  SDL_RWops* rw = SDL_RWFromFile(path.string().c_str(), "rb");
  if (!rw) return;
  SDL_Surface* icon = IMG_LoadSizedSVG_RW(rw, 128, 128);
  SDL_RWclose(rw);
  if (icon) {
    SDL_SetWindowIcon(mWindow, icon);
    SDL_FreeSurface(icon);
  }
}

void WindowGame::updateSizes() {
  int pw = 0, ph = 0, ww = 0, wh = 0;
  SDL_GetRendererOutputSize(mRenderer, &pw, &ph);
  SDL_GetWindowSize(mWindow, &ww, &wh);
  mScene->setOutputSize(pw, ph);
  mInput->setSizes(ww, wh, pw, ph);
  mDirty = true;
}

void WindowGame::toggleFullScreen() {
  const bool full = (SDL_GetWindowFlags(mWindow) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(mWindow, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  updateSizes();
}

void WindowGame::handle(const SDL_Event& e) {
  if (mInput->handle(e)) return;
  switch (e.type) {
    case SDL_QUIT:
      mQuit = true;
      break;
    case SDL_KEYDOWN:
      if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) toggleFullScreen();
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
          updateSizes();
          break;
        case SDL_WINDOWEVENT_EXPOSED:
          mDirty = true;
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          mMinimised = true;
          mClock.pause();
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
          if (mMinimised) {
            mMinimised = false;
            mClock.resume();
            mDirty = true;
          }
          break;
        default:
          break;
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      mMinimised = true;
      mClock.pause();
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      mMinimised = false;
      mClock.resume();
      mDirty = true;
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      mSprites->clear();
      mText->clear();
      mDirty = true;
      break;
    default:
      break;
  }
}

int WindowGame::waitMilliseconds() const {
  if (mMinimised) return -1;  // only an event can wake a paused game
  if (mDirty || mApp->isAnimating() || mApp->hasScreenChangePending()) {
    const auto next = mLastFrame + FRAME_INTERVAL;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(next - WallClock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, MAX_WAIT_MS));
  }
  const auto due = mApp->nextDue();
  if (!due) return -1;
  const auto left = *due - mClock.now();
  // Round up: waking a little late runs the item; waking early would only spin.
  const long long ms = (left.count() + 999) / 1000;
  return static_cast<int>(std::clamp<long long>(ms, 0, MAX_WAIT_MS));
}

void WindowGame::render() {
  const auto begin = WallClock::now();
  mScene->beginFrame();
  std::vector<Scene*> scenes;
  if (Screen* s = mApp->currentScreen()) scenes.push_back(&s->scene());
  scenes.push_back(&mApp->keptScreen().scene());
  mScene->draw(scenes);
  mScene->endFrame();
  SDL_RenderPresent(mRenderer);
  mLastFrame = WallClock::now();
  mDirty = false;
  ++mFrames;
  const double took = std::chrono::duration<double, std::milli>(mLastFrame - begin).count();
  if (mFirstFrameLogged) mSlowestFrameMs = std::max(mSlowestFrameMs, took);
  if (!mFirstFrameLogged) {
    mFirstFrameLogged = true;
    const auto ms = std::chrono::duration<double, std::milli>(mLastFrame - mStarted).count();
    logLine("first frame " + std::to_string(ms) + " ms after start; drawing took " +
            std::to_string(std::chrono::duration<double, std::milli>(mLastFrame - begin).count()) + " ms");
  }
}

int WindowGame::run() {
  while (!mQuit && !mApp->isQuitRequested()) {
    const int wait = waitMilliseconds();
    SDL_Event e;
    bool woke = wait < 0 ? SDL_WaitEvent(&e) != 0 : SDL_WaitEventTimeout(&e, wait) != 0;
    bool gotInput = false;
    if (woke) {
      do {
        const bool before = mApp->input().hasQueued();
        handle(e);
        gotInput = gotInput || (!before && mApp->input().hasQueued());
      } while (SDL_PollEvent(&e));
    }
    if (mQuit || mMinimised) continue;
    const auto due = mApp->nextDue();
    const bool isDue = due && *due <= mClock.now();
    const bool moving = mApp->isAnimating() || mApp->hasScreenChangePending();
    const bool frameTime = WallClock::now() >= mLastFrame + FRAME_INTERVAL;
    if (gotInput || isDue || (moving && frameTime) || mDirty) {
      mApp->step();
      render();
      if (mOptions.mQuitAfterFrames > 0 && mFrames >= mOptions.mQuitAfterFrames) mQuit = true;
    }
  }
  return 0;
}

}  // namespace

int runWindowGame(const WindowOptions& options, const ScreenRegistrar& registerScreens) {
  WindowGame game(options, registerScreens);
  if (!game.isReady()) return 1;
  return game.run();
}

}  // namespace ft
