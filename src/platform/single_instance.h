// "One live instance": a class-wide slot a screen's controller registers itself in.
//
// A controller created while a live one holds the slot (one whose object is not on its way out)
// destroys its own object and stays out. The slots named after `self`'s own take the same
// object, for the narrow views of it that other parts of the screen reach it through.
#pragma once

namespace ft {

// Registers `self` in `slot` (and in each of `views`); false, with self's object destroyed,
// when another live instance holds `slot`.
template <typename T, typename... Views>
bool claimSingleInstance(T*& slot, T& self, Views*&... views) {
  if (slot && slot != &self && !slot->owner().isDestroyed()) {
    self.scene().destroy(self.owner());
    return false;
  }
  slot = &self;
  ((views = &self), ...);
  return true;
}

// Empties the slots that hold `self`, when it goes.
template <typename T, typename... Views>
void releaseSingleInstance(T*& slot, const T& self, Views*&... views) {
  if (slot != &self) return;
  slot = nullptr;
  ((views = nullptr), ...);
}

}  // namespace ft
