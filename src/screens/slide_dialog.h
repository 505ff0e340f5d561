// The slide-in and slide-out that every modal dialog shares, and its showing flag.
#pragma once

#include <string>
#include <string_view>

#include "platform/behaviour.h"
#include "platform/game_time.h"
#include "screens/dialog_host.h"
#include "screens/sound_slots.h"

namespace ft {

class SceneObject;
class LayoutBinder;

class SlideDialog : public Behaviour, public SoundSlots {
 public:
  static constexpr double SLIDE_IN_SECONDS = 0.6;
  static constexpr double SLIDE_OUT_SECONDS = 0.4;

  SceneObject* mEntryTarget = nullptr;  // where the panel rests while shown
  SceneObject* mExitTarget = nullptr;   // where the panel goes when hidden
  // True from show until hide; the back key and the buttons read it.
  bool isShowing = false;

  // The panel that slides.
  virtual SceneObject* panel() const = 0;

 protected:
  // Binds "mEntryTarget" and "mExitTarget".
  void bindTargets(LayoutBinder& b);

  // Sets isShowing, then slides the panel to the entry target; traces "dialog <Name> show [text]".
  void slideIn(std::string_view traceText = {});
  // Clears isShowing, then slides the panel to the exit target; traces "dialog <Name> hide".
  void slideOut();
  // Puts the panel at once on the local position of origin (nothing without one).
  void placeAt(const SceneObject* origin);

  // The controller the dialog works through: the table's registered one, unless the dialog
  // belongs to another screen. May be null (no live table).
  virtual DialogHost* host() const { return TableDialogHost::mInstance; }
  // The host's sound of slot; the backdrop behind the dialogs up or down.
  void playSound(int slot);
  void setBackdropShown(bool shown);
  // The slide-in with the swoosh of a dialog arriving.
  void slideInWithSound(std::string_view traceText = {});

  // When a button's tap is heard against the panel leaving: each dialog keeps the order its
  // players have always heard.
  enum class Tap { BeforeHide, AfterHide };
  // The OK every dialog shares: nothing, and false, unless the dialog shows; else the tap,
  // the slide-out and, with `lowerBackdrop`, the backdrop taken down.
  bool closeOnOK(Tap tap, bool lowerBackdrop);

  // The dialog's name in traces and timed calls ("CribDialog").
  virtual std::string_view dialogName() const = 0;
  std::string_view tracePrefix() const override { return dialogName(); }
};

// A line break written into a trace line would split it.
std::string traceSafe(std::string_view text);

}  // namespace ft
