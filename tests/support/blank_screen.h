// A harness with one empty screen, for tests of the engine itself.
#pragma once

#include <string>
#include <vector>

#include "platform/headless/harness.h"

namespace ft::test {

inline void registerBlankScreens(App& app) {
  app.registerScreen("Blank", [](Screen&) {});
  app.registerScreen("Other", [](Screen&) {});
}

// A harness with "Blank" loaded at time 0.
struct BlankHarness : Harness {
  BlankHarness() : Harness(registerBlankScreens) { load("Blank"); }
  Scheduler& scheduler() { return screen().scheduler(); }
  Tweens& tweens() { return screen().tweens(); }
};

// The trace lines of one kind ("call", "seq", ...), in order.
inline std::vector<std::string> linesOf(const Trace& t, const std::string& kind) {
  std::vector<std::string> out;
  for (const std::string& l : t.lines()) {
    std::size_t sp = l.find(' ');
    if (sp != std::string::npos && l.compare(sp + 1, kind.size() + 1, kind + " ") == 0) out.push_back(l);
  }
  return out;
}

}  // namespace ft::test
