// Controller scripts' timed calls and sequences.
#include "platform/behaviour.h"

#include <cassert>

#include "platform/scene.h"
#include "platform/screen.h"

namespace ft {

// Hands a controller's timed calls and sequences to the scheduler of the screen its owner is on,
// looked up afresh at each call.
Screen& Behaviour::screen() const {
  Screen* s = owner().scene().screen();
  assert(s && "behaviour outside a screen");
  return *s;
}

Scene& Behaviour::scene() const { return owner().scene(); }

void Behaviour::invokeLater(std::string_view name, std::function<void()> op, GameTime delay) {
  // FT_INVOKE's op captures this, so the guard that expires with the component goes along.
  screen().scheduler().callAfter(delay, tracePrefix(), name, std::move(op), lifeGuard());
}

void Behaviour::startSequenceNamed(std::string_view name, Sequence seq) {
  screen().scheduler().startSequence(tracePrefix(), name, std::move(seq), lifeGuard());
}

}  // namespace ft
