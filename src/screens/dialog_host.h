// What a sliding dialog asks of its screen's controller: the sound of its buttons and the
// backdrop that dims the screen behind it.
#pragma once

namespace ft {

class SceneObject;

class DialogHost {
 public:
  // A clip by the screen's sound slot, if sound is on.
  virtual void playDialogSound(int slot) = 0;
  // The backdrop behind the dialogs; may be null.
  virtual SceneObject* dialogBackdrop() const = 0;
  // True while a dialog is still up: one closing under it leaves the backdrop raised.
  virtual bool isAnyDialogShowing() const { return false; }

 protected:
  ~DialogHost() = default;
};

// The table's four dialogs: where they appear and what follows each one's closing.
class TableDialogHost : public DialogHost {
 public:
  // The live table's controller, registered by it; empty between tables.
  static TableDialogHost* mInstance;

  // Where the dialogs that start away from their slide-in place are put first; may be null.
  virtual const SceneObject* dialogOrigin() const = 0;
  virtual void onCribDialogClosed() = 0;       // the first hand begins
  virtual void onHandScoreDialogDone() = 0;    // the show goes on
  virtual void onQuitConfirmed() = 0;          // back to the title
  virtual void onVictoryDialogClosed() = 0;    // a new match

 protected:
  ~TableDialogHost() = default;
};

}  // namespace ft
