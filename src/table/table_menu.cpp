// TableMenu: open, choose, ask before a new match, close.
#include "table/table_menu.h"

#include "platform/components.h"
#include "platform/layout.h"
#include "platform/scene_object.h"
#include "platform/screen.h"
#include "platform/trace.h"
#include "presentation/scene_text.h"
#include "table/game_play_script.h"

namespace ft {

// Runs the table's menu as one of three states: closed, the panel, or the question before a new
// match. Button handlers check that their own panel is up and taking choices, then go through
// show(), which switches what is visible and disarms the buttons. onFrame() arms them again after
// a delay. A choice that leaves the match sets mLeaving, and from then on the menu neither opens
// nor takes choices.
TableMenu::~TableMenu() {
  if (GamePlayScript* table = GamePlayScript::mInstance; table && table->mMenu == this) table->mMenu = nullptr;
}

void TableMenu::onStart() {
  if (GamePlayScript* table = GamePlayScript::mInstance) table->mMenu = this;
  show(nullptr);
}

bool TableMenu::isOpen() const {
  return (mPanel && mPanel->activeSelf()) || (mNewMatchQuestion && mNewMatchQuestion->activeSelf());
}

// One of the panel and the question at a time, the backdrop under either.
void TableMenu::show(SceneObject* which) {
  mShownAt = screen().now();
  armChoices(false);
  // onFrame() goes idle once the menu is closed or armed, so without this wake the buttons would
  // stay disarmed.
  if (which) wakeFrames();
  // The second test matters when mPanel is null: closing passes null too, and the two would
  // compare equal.
  setShown(mPanel, which == mPanel && which);
  setShown(mNewMatchQuestion, which == mNewMatchQuestion && which);
  setShown(mBackdrop, which != nullptr);
}

// The handlers ask this as well as relying on the hit areas, so a call that arrives during the
// delay or after leaving does nothing.
bool TableMenu::takesChoice(const SceneObject* which) const {
  return !mLeaving && mArmed && which && which->activeSelf();
}

// A press that began before the buttons took presses lands on the panel, so its release over a
// button is no tap of it.
void TableMenu::armChoices(bool on) {
  mArmed = on;
  for (SceneObject* panel : {mPanel, mNewMatchQuestion}) {
    if (!panel) continue;
    for (std::size_t i = 0; i < panel->childCount(); ++i) {
      SceneObject* child = panel->childAt(i);
      // Only direct children that are buttons are switched; other hit areas stay as they are.
      if (child->get<Button>())
        if (HitArea* area = child->get<HitArea>()) area->setEnabled(on);
    }
  }
}

void TableMenu::onFrame() {
  if (!mArmed && isOpen()) {
    // show() restarts this delay, so going from the panel to the question makes the person wait
    // again before answering.
    if (screen().now() - mShownAt >= seconds(CHOICE_ARMED_AFTER)) armChoices(true);
    return;
  }
  // Closed or armed, the menu has nothing to do each step until it is shown again.
  idleUntilWoken();
}

void TableMenu::tapSound() {
  if (GamePlayScript* table = GamePlayScript::mInstance) table->playSound(GamePlayScript::BUTTON_TAP_SOUND);
}

void TableMenu::onMenuButton() {
  if (mLeaving || isOpen()) return;
  tapSound();
  show(mPanel);
  trace().event("menu", "open");
}

void TableMenu::onContinue() {
  if (!takesChoice(mPanel)) return;
  tapSound();
  show(nullptr);
  trace().event("menu", "continue");
}

void TableMenu::onNewMatch() {
  if (!takesChoice(mPanel)) return;
  tapSound();
  show(mNewMatchQuestion);
  trace().event("menu", "new match asked");
}

void TableMenu::onNewMatchYes() {
  if (!takesChoice(mNewMatchQuestion)) return;
  // Looked up before anything changes: with no table the question stays open and mLeaving stays
  // false.
  GamePlayScript* table = GamePlayScript::mInstance;
  if (!table) return;
  tapSound();
  mLeaving = true;
  show(nullptr);
  trace().event("menu", "new match");
  table->createNewMatch();
}

void TableMenu::onNewMatchNo() {
  if (!takesChoice(mNewMatchQuestion)) return;
  tapSound();
  show(nullptr);
  trace().event("menu", "new match declined");
}

void TableMenu::onToTitle() {
  if (!takesChoice(mPanel)) return;
  GamePlayScript* table = GamePlayScript::mInstance;
  if (!table) return;
  tapSound();
  mLeaving = true;
  show(nullptr);
  trace().event("menu", "title");
  table->quitGame();
}

void TableMenu::onBackdrop() {
  if (takesChoice(mPanel) || takesChoice(mNewMatchQuestion)) close();
}

// Unlike a tap on the backdrop, this does not wait for the buttons to be armed. The result tells
// the caller whether there was anything to close.
bool TableMenu::close() {
  if (!isOpen()) return false;
  show(nullptr);
  trace().event("menu", "closed");
  return true;
}

void TableMenu::registerLayoutType(LayoutTypes& types) {
  types.add<TableMenu>("TableMenu", [](TableMenu& c, LayoutBinder& b) {
    b.object("mMenuButton", c.mMenuButton);
    b.object("mBackdrop", c.mBackdrop);
    b.object("mPanel", c.mPanel);
    b.object("mNewMatchQuestion", c.mNewMatchQuestion);
    b.action("onMenuButton", [&c] { c.onMenuButton(); });
    b.action("onContinue", [&c] { c.onContinue(); });
    b.action("onNewMatch", [&c] { c.onNewMatch(); });
    b.action("onNewMatchYes", [&c] { c.onNewMatchYes(); });
    b.action("onNewMatchNo", [&c] { c.onNewMatchNo(); });
    b.action("onToTitle", [&c] { c.onToTitle(); });
    b.action("onBackdrop", [&c] { c.onBackdrop(); });
  });
}

}  // namespace ft
