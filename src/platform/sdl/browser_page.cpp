// The browser's main loop, storage and test hooks (emscripten); empty on the desktop.
#include "platform/sdl/browser_page.h"

#include <SDL.h>

#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#ifdef __EMSCRIPTEN__
// The page's hooks (index.html); each is optional.
EM_JS(void, ft_page_call, (const char* hook), {
  var f = Module[UTF8ToString(hook)];
  if (f) f();
});
EM_JS(void, ft_page_resting, (int resting), {
  if (!resting) Module.restingSince = null;
  else if (Module.restingSince == null) Module.restingSince = performance.now();
});
EM_JS(int, ft_page_every_frame, (), { return Module.everyFrame ? 1 : 0; });
EM_JS(void, ft_page_trace, (const char* line, int keep), {
  var lines = Module.traceLines || (Module.traceLines = []);
  lines.push(UTF8ToString(line));
  if (lines.length > keep) lines.splice(0, lines.length - keep);
});
#endif

namespace ft {

#ifdef __EMSCRIPTEN__
namespace {

struct PageLoop {
  std::function<int()> mPass;
  std::function<bool()> mFinished;
  bool mInPass = false;
  bool mPassed = false;
  bool mEveryFrame = false;  // the comparison page: a pass and a frame every frame
  bool mSleeping = false;  // the next pass waits on a timer longer than a frame
};

PageLoop& pageLoop() {
  static PageLoop loop;
  return loop;
}

PageInsets& insets() {
  static PageInsets i;
  return i;
}

std::function<std::optional<std::pair<int, int>>(const std::string&)>& locator() {
  static std::function<std::optional<std::pair<int, int>>(const std::string&)> f;
  return f;
}

void onePass(void*) {
  PageLoop& loop = pageLoop();
  loop.mInPass = true;
  const int wait = loop.mPass();
  loop.mInPass = false;
  if (!loop.mPassed) {
    loop.mPassed = true;  // the first pass draws the first frame
    ft_page_call("onFirstFrame");
  }
  if (loop.mFinished()) {
    emscripten_cancel_main_loop();
    ft_page_call("onGameFinished");
    return;
  }
  ft_page_resting(wait != 0);  // nothing moves: the page's tests may look now
  if (wait == 0 || loop.mEveryFrame) {
    loop.mSleeping = false;
    emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
  } else {
    loop.mSleeping = true;
    emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, wait < 0 || wait > PAGE_IDLE_PASS_MS ? PAGE_IDLE_PASS_MS : wait);
  }
}

// Any event while the loop sleeps brings the next pass to the next frame. SDL's own
// poll sentinel is not news: waking on it would wake the loop every frame.
int wakeOnEvent(void*, SDL_Event* e) {
  PageLoop& loop = pageLoop();
  if (e->type == SDL_POLLSENTINEL || loop.mInPass || !loop.mSleeping) return 0;
  loop.mSleeping = false;
  emscripten_pause_main_loop();
  emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
  emscripten_resume_main_loop();
  return 0;
}

}  // namespace

bool isBrowserPage() { return true; }
PageInsets pageInsets() { return insets(); }
bool isEveryFramePage() { return ft_page_every_frame() != 0; }

void runPageLoop(std::function<int()> pass, std::function<bool()> finished) {
  PageLoop& loop = pageLoop();
  loop.mPass = std::move(pass);
  loop.mFinished = std::move(finished);
  loop.mEveryFrame = isEveryFramePage();
  SDL_AddEventWatch(wakeOnEvent, nullptr);
  ft_page_call("onGameStarted");
  emscripten_set_main_loop_arg(onePass, nullptr, 0, 1);
}

void persistPageFiles() {
  ft_page_call("persistFiles");
}

void publishTraceLine(std::string_view line) {
  const std::string text(line);
  ft_page_trace(text.c_str(), PAGE_TRACE_LINES);
}

void setPageLocator(std::function<std::optional<std::pair<int, int>>(const std::string&)> f) {
  locator() = std::move(f);
}

#else

bool isBrowserPage() { return false; }
PageInsets pageInsets() { return {}; }
bool isEveryFramePage() { return false; }
void runPageLoop(std::function<int()>, std::function<bool()>) {}
void persistPageFiles() {}
void publishTraceLine(std::string_view) {}
void setPageLocator(std::function<std::optional<std::pair<int, int>>(const std::string&)>) {}

#endif

}  // namespace ft

#ifdef __EMSCRIPTEN__
// The page tells its safe area at start and at every resize; the event wakes the loop.
extern "C" EMSCRIPTEN_KEEPALIVE void fifteen_two_set_safe_area(float left, float top, float right, float bottom) {
  ft::PageInsets& i = ft::insets();
  if (i.mLeft == left && i.mTop == top && i.mRight == right && i.mBottom == bottom) return;
  i = ft::PageInsets{left, top, right, bottom, i.mVersion + 1};
  SDL_Event e{};
  e.type = SDL_USEREVENT;
  SDL_PushEvent(&e);
}

// "x y" in CSS pixels, or "" when no shown object has the name; the page's locate() reads it.
extern "C" EMSCRIPTEN_KEEPALIVE const char* fifteen_two_locate(const char* name) {
  static std::string answer;
  answer.clear();
  if (const auto& f = ft::locator(); f && name) {
    if (const auto at = f(name)) answer = std::to_string(at->first) + " " + std::to_string(at->second);
  }
  return answer.c_str();
}
#endif
