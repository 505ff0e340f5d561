// What the game needs from a web page when it runs in a browser; nothing on the desktop.
//
// In the browser main() cannot block: the page calls one pass of the loop per frame
// while something moves, and sleeps (a timer) until the next due item otherwise; any
// event wakes it for the next frame. Files live in memory and are written through to
// the browser's storage by persistPageFiles(). The page offers tests window.fifteenTwo
// with trace() and locate(name).
//
// Limits: the page keeps the last PAGE_TRACE_LINES trace lines; a pass that needs
// nothing but events still runs once a second (PAGE_IDLE_PASS_MS), so a lost wake-up
// costs at most that long.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace ft {

inline constexpr int PAGE_TRACE_LINES = 50000;
inline constexpr int PAGE_IDLE_PASS_MS = 1000;

// True in the browser build.
bool isBrowserPage();
// A page asked (?every-frame) to draw every frame, as games that never sleep do: the
// figure idle drawing is compared against.
bool isEveryFramePage();

// One pass of the loop: the milliseconds until the next one is needed (0 the next frame,
// -1 only when an event comes). Stops calling once finished() is true. Does not return.
void runPageLoop(std::function<int()> pass, std::function<bool()> finished);

// The page's safe area (the part no notch or rounded corner covers): CSS pixels at each
// edge, and a count that moves at every change. All zero on the desktop.
struct PageInsets {
  float mLeft = 0, mTop = 0, mRight = 0, mBottom = 0;
  int mVersion = 0;
};
PageInsets pageInsets();

// Writes the in-memory files through to the browser's storage.
void persistPageFiles();

// For window.fifteenTwo: the trace so far, and where a named object is shown (CSS pixels).
void publishTraceLine(std::string_view line);
void setPageLocator(std::function<std::optional<std::pair<int, int>>(const std::string&)> locator);

}  // namespace ft
