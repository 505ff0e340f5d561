// Window, renderer and the sleeping event loop.
#include "platform/sdl/window_game.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/app.h"
#include "platform/components.h"
#include "platform/game_time.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/sdl/asset_paths.h"
#include "platform/sdl/browser_page.h"
#include "platform/sdl/input_bridge.h"
#include "platform/sdl/mixer_audio.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/sprite_cache.h"
#include "platform/sdl/sprite_prefetch.h"
#include "platform/sdl/text_renderer.h"
#include "platform/sound_synthesis.h"
#include "platform/terminal_text.h"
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
  // Why the game could not start, when it could not.
  const std::string& error() const { return mError; }
  int failureStatus() const { return mFailureStatus; }
  int run();
  // Hands the loop to the browser, which calls pass() when it is due; does not return.
  void runInBrowser();

 private:
  void handle(const SDL_Event& e);
  // One turn of the loop: the events that came (first, then any queued), then a step and a
  // frame if anything is due. The milliseconds until the next turn is needed, -1 for none.
  int pass(const SDL_Event* first);
  bool isFinished() const { return mQuit || mApp->isQuitRequested(); }
  std::optional<std::pair<int, int>> locate(const std::string& name) const;
  void updateSizes();
  void windowPixels(int& width, int& height) const;
  // The scenes a frame draws, bottom first.
  std::vector<Scene*> drawnScenes() const;
  void toggleFullScreen();
  int waitMilliseconds() const;
  void render();
  void setIcon();

  WindowOptions mOptions;
  ScreenRegistrar mRegister;
  bool mReady = false;
  std::string mError;
  int mFailureStatus = 1;  // 2 when the command line asked for something that does not exist
  bool mQuit = false;
  bool mDirty = true;
  bool mMinimised = false;
  bool mEveryFrame = false;  // draws every pass, for comparison figures only
  int mInsetsVersion = 0;    // of the page's safe area last applied
  SDL_Window* mWindow = nullptr;
  SDL_Renderer* mRenderer = nullptr;
  std::filesystem::path mAssets;
  std::unique_ptr<SpriteCache> mSprites;
  std::unique_ptr<TextRenderer> mText;
  std::unique_ptr<SceneRenderer> mScene;
  std::unique_ptr<MixerAudio> mAudio;
  std::unique_ptr<Settings> mSettings;
  RealClock mClock;      // game time, at the app's time rate
  RealClock mWallClock;  // a person's press-and-hold, whatever the game's speed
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
    mError = "could not start the video: " + escapeForTerminal(SDL_GetError());
    return;
  }
  mAssets = findProgramAssets();
  if (mAssets.empty()) logLine("assets folder not found: drawing without art");

  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.mFullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  mWindow = SDL_CreateWindow(WINDOW_TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.mWidth,
                             options.mHeight, flags);
  if (!mWindow) {
    mError = "could not open the window: " + escapeForTerminal(SDL_GetError());
    return;
  }
  SDL_SetWindowMinimumSize(mWindow, 480, 270);
  setIcon();

  // The first screen is built before the renderer is made, so that its art can be
  // rasterized on a worker meanwhile: making the renderer is the longest wait of start-up.
  mText = std::make_unique<TextRenderer>(nullptr, mAssets / "fonts");
  mAudio = std::make_unique<MixerAudio>();
  mAudio->setClipMaker(SYNTH_SLOT_COUNT, [](int slot) { return synthesizeClip(slot); });

  const std::optional<std::filesystem::path> prefs = platformPreferenceFolder();
  const auto configDir = options.mSettingsInMemory ? std::nullopt : chooseConfigDir(options.mConfigDir, prefs);
  mSettings = configDir ? std::make_unique<Settings>(*configDir) : std::make_unique<Settings>();
  // The browser keeps files in memory until they are written through to its storage.
  mSettings->setOnFlushed(persistPageFiles);

  trace().setKeeping(false);  // a window may stay open for days; --trace still echoes every line
  // The page reads the trace from its first line, which the first screen writes below.
  if (isBrowserPage()) trace().setListener(publishTraceLine);
  AppServices services;
  services.mClock = &mClock;
  services.mRealClock = &mWallClock;
  services.mAudio = mAudio.get();
  services.mText = mText.get();
  services.mSettings = mSettings.get();
  mApp = std::make_unique<App>(services);
  mInput = std::make_unique<InputBridge>(mApp->input());
  updateSizes();
  if (mRegister) mRegister(*mApp);
  if (!mApp->loadScreen(options.mStartScreen)) {
    mError = "no screen named " + quoteForTerminal(options.mStartScreen, NAME_LIMIT);
    mFailureStatus = 2;
    return;
  }
  mApp->step();  // builds the screen
  int pw = 0, ph = 0;
  windowPixels(pw, ph);
  auto prefetch = std::make_unique<SpritePrefetch>(mAssets / "art",
                                                   SpriteCache::firstRasters(spritesToDraw(drawnScenes(), pw, ph)));

  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");  // smooth scaling of cached rasters
  mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!mRenderer) mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_SOFTWARE);
  if (!mRenderer) {
    mError = "could not draw in the window: " + escapeForTerminal(SDL_GetError());
    return;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(mRenderer, &info) == 0) logLine(std::string("renderer: ") + info.name);
  mText->setRenderer(mRenderer);
  mSprites = std::make_unique<SpriteCache>(mRenderer, mAssets / "art");
  mScene = std::make_unique<SceneRenderer>(mRenderer, *mSprites, *mText);
  updateSizes();
  mSprites->adoptPrefetch(std::move(prefetch));
  mReady = true;
}

WindowGame::~WindowGame() {
  if (mFrames > 0)
    logLine("frames drawn " + std::to_string(mFrames) + ", slowest after the first " + std::to_string(mSlowestFrameMs) +
            " ms");
  if (mApp) mApp->suspend();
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

void WindowGame::windowPixels(int& width, int& height) const {
#if SDL_VERSION_ATLEAST(2, 26, 0)
  SDL_GetWindowSizeInPixels(mWindow, &width, &height);
#else
  SDL_GetWindowSize(mWindow, &width, &height);
#endif
}

std::vector<Scene*> WindowGame::drawnScenes() const {
  std::vector<Scene*> scenes;
  if (Screen* s = mApp->currentScreen()) scenes.push_back(&s->scene());
  scenes.push_back(&mApp->keptScreen().scene());
  return scenes;
}

void WindowGame::updateSizes() {
  int pw = 0, ph = 0, ww = 0, wh = 0;
  // Before the renderer is made, the window's pixels stand in for its output.
  if (mRenderer) {
    SDL_GetRendererOutputSize(mRenderer, &pw, &ph);
  } else {
    windowPixels(pw, ph);
  }
  SDL_GetWindowSize(mWindow, &ww, &wh);
  if (mScene) mScene->setOutputSize(pw, ph);
  mInput->setSizes(ww, wh, pw, ph);
  const PageInsets in = pageInsets();
  mInsetsVersion = in.mVersion;
  const float px = ww > 0 ? static_cast<float>(pw) / ww : 1.0f;
  mApp->input().setSafeInsets(in.mLeft * px, in.mTop * px, in.mRight * px, in.mBottom * px);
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
      mApp->suspend();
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
        case SDL_WINDOWEVENT_FOCUS_LOST:
          mApp->suspend();
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:  // a browser tab in the background
          mApp->suspend();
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
      mApp->suspend();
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
  // Game time runs at the app's rate: the wall waits that many times less.
  const auto left = mClock.wallTimeFor(*due - mClock.now());
  // Round up: waking a little late runs the item; waking early would only spin.
  const long long ms = (left.count() + 999) / 1000;
  return static_cast<int>(std::clamp<long long>(ms, 0, MAX_WAIT_MS));
}

void WindowGame::render() {
  const auto begin = WallClock::now();
  mScene->beginFrame();
  mScene->draw(drawnScenes());
  mScene->endFrame();
  SDL_RenderPresent(mRenderer);
  mLastFrame = WallClock::now();
  mDirty = false;
  ++mFrames;
  const double took = std::chrono::duration<double, std::milli>(mLastFrame - begin).count();
  if (mFirstFrameLogged) mSlowestFrameMs = std::max(mSlowestFrameMs, took);
  if (!mFirstFrameLogged) {
    mFirstFrameLogged = true;
    const std::size_t ahead = mSprites->prefetched();
    mSprites->finishPrefetch();
    const auto ms = std::chrono::duration<double, std::milli>(mLastFrame - mStarted).count();
    logLine("first frame " + std::to_string(ms) + " ms after start; drawing took " +
            std::to_string(std::chrono::duration<double, std::milli>(mLastFrame - begin).count()) + " ms; " +
            std::to_string(ahead) + " sprites rasterized ahead");
  }
}

int WindowGame::pass(const SDL_Event* first) {
  if (mEveryFrame) mDirty = true;
  if (pageInsets().mVersion != mInsetsVersion) updateSizes();
  bool gotInput = false;
  auto take = [&](const SDL_Event& e) {
    const bool before = mApp->input().hasQueued();
    handle(e);
    gotInput = gotInput || (!before && mApp->input().hasQueued());
  };
  if (first) take(*first);
  SDL_Event e;
  while (SDL_PollEvent(&e)) take(e);
  if (isFinished() || mMinimised) return waitMilliseconds();
  const auto due = mApp->nextDue();
  const bool isDue = due && *due <= mClock.now();
  const bool moving = mApp->isAnimating() || mApp->hasScreenChangePending();
  const bool frameTime = WallClock::now() >= mLastFrame + FRAME_INTERVAL;
  if (gotInput || isDue || (moving && frameTime) || mDirty) {
    mApp->step();
    mClock.setRate(mApp->timeRate());
    render();
    if (mOptions.mQuitAfterFrames > 0 && mFrames >= mOptions.mQuitAfterFrames) mQuit = true;
  }
  mAudio->settle();
  return waitMilliseconds();
}

int WindowGame::run() {
  int wait = waitMilliseconds();
  while (!isFinished()) {
    SDL_Event e;
    const bool woke = wait < 0 ? SDL_WaitEvent(&e) != 0 : SDL_WaitEventTimeout(&e, wait) != 0;
    wait = pass(woke ? &e : nullptr);
  }
  return 0;
}

std::optional<std::pair<int, int>> WindowGame::locate(const std::string& name) const {
  std::vector<Scene*> scenes;
  if (Screen* s = mApp->currentScreen()) scenes.push_back(&s->scene());
  scenes.push_back(&mApp->keptScreen().scene());
  std::optional<Vec2> at;
  if (mOptions.mFindPoint) at = mOptions.mFindPoint(*mApp, name);
  for (std::size_t i = 0; !at && i < scenes.size(); ++i) {
    Scene* scene = scenes[i];
    const SceneObject* obj = name.find('/') != std::string::npos ? scene->root().find(name) : scene->findAnywhere(name);
    if (!obj || !obj->isActiveInHierarchy()) continue;
    Vec3 p = obj->worldPosition();
    if (const HitArea* h = obj->get<HitArea>()) p = h->worldBounds().center();
    at = Vec2{p.x, p.y};
  }
  if (at) {
    const Letterbox& b = mScene->letterbox();
    // Points, the unit of mouse positions (a page's CSS pixels).
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(mRenderer, &pw, &ph);
    SDL_GetWindowSize(mWindow, &ww, &wh);
    const float sx = pw > 0 ? static_cast<float>(ww) / pw : 1.0f;
    const float sy = ph > 0 ? static_cast<float>(wh) / ph : 1.0f;
    return std::make_pair(static_cast<int>(std::lround(b.toPixelX(at->x) * sx)),
                          static_cast<int>(std::lround(b.toPixelY(at->y) * sy)));
  }
  return std::nullopt;
}

void WindowGame::runInBrowser() {
  mAudio->setCloseWhenQuiet(true);
  mEveryFrame = isEveryFramePage();
  setPageLocator([this](const std::string& name) { return locate(name); });
  runPageLoop([this] { return pass(nullptr); }, [this] { return isFinished(); });
}

}  // namespace

std::optional<std::filesystem::path> platformPreferenceFolder() {
  std::optional<std::filesystem::path> prefs;
  if (char* p = SDL_GetPrefPath(ORG_NAME, APP_NAME)) {
    prefs = std::filesystem::path(p);
    SDL_free(p);
  }
  return prefs;
}

int runWindowGame(const WindowOptions& options, const ScreenRegistrar& registerScreens) {
  if (isBrowserPage()) {
    // The page calls the loop after main has returned: the game lives as long as the page.
    auto* game = new WindowGame(options, registerScreens);
    if (!game->isReady()) return 1;
    game->runInBrowser();
    return 0;
  }
  WindowGame game(options, registerScreens);
  if (!game.isReady()) {
    std::fprintf(stderr, "fifteen-two: %s\n", game.error().c_str());
    return game.failureStatus();
  }
  return game.run();
}

}  // namespace ft
