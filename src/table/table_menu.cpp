// TableMenu: open, choose, ask before a new match, close.
#include "table/table_menu.h"

#include "platform/layout.h"
#include "platform/scene_object.h"
#include "platform/trace.h"
#include "presentation/scene_text.h"
#include "table/game_play_script.h"

namespace ft {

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
  setShown(mPanel, which == mPanel && which);
  setShown(mNewMatchQuestion, which == mNewMatchQuestion && which);
  setShown(mBackdrop, which != nullptr);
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
  if (mLeaving || !mPanel || !mPanel->activeSelf()) return;
  tapSound();
  show(nullptr);
  trace().event("menu", "continue");
}

void TableMenu::onNewMatch() {
  if (mLeaving || !mPanel || !mPanel->activeSelf()) return;
  tapSound();
  show(mNewMatchQuestion);
  trace().event("menu", "new match asked");
}

void TableMenu::onNewMatchYes() {
  if (mLeaving || !mNewMatchQuestion || !mNewMatchQuestion->activeSelf()) return;
  GamePlayScript* table = GamePlayScript::mInstance;
  if (!table) return;
  tapSound();
  mLeaving = true;
  show(nullptr);
  trace().event("menu", "new match");
  table->createNewMatch();
}

void TableMenu::onNewMatchNo() {
  if (mLeaving || !mNewMatchQuestion || !mNewMatchQuestion->activeSelf()) return;
  tapSound();
  show(nullptr);
  trace().event("menu", "new match declined");
}

void TableMenu::onToTitle() {
  if (mLeaving || !mPanel || !mPanel->activeSelf()) return;
  GamePlayScript* table = GamePlayScript::mInstance;
  if (!table) return;
  tapSound();
  mLeaving = true;
  show(nullptr);
  trace().event("menu", "title");
  table->quitGame();
}

void TableMenu::onBackdrop() {
  if (!mLeaving) close();
}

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
