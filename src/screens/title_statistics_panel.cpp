// The title's Statistics screen.
#include "screens/title_statistics_panel.h"

#include <algorithm>

#include "platform/app.h"
#include "platform/components.h"
#include "platform/layout.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/screen.h"
#include "platform/settings.h"
#include "platform/trace.h"
#include "screens/title_scene_script.h"
#include "stats/statistics_file.h"
#include "stats/statistics_recording.h"

namespace ft {

namespace {

// Loads the statistics from the settings folder, turns them into pages of text and shows one page
// at a time, with a yes/no question in the same panel before a reset. Opening and a confirmed
// reset both reload the pages and go back to the first. Page changes run through showPage, which
// ends in showButtons. The flag mAsking swaps the paging buttons for Yes and No and makes showPage
// do nothing, so handlers must clear it before they call showPage.
void setText(SceneObject* obj, const std::string& text) {
  if (!obj) return;
  if (Label* label = obj->get<Label>()) label->text = text;
}

void setShown(SceneObject* obj, bool on) {
  if (obj) obj->setActive(on);
}

}  // namespace

void TitleStatisticsPanel::onStart() { setShown(mPanel, false); }

bool TitleStatisticsPanel::isShowing() const { return mPanel && mPanel->activeSelf(); }

void TitleStatisticsPanel::tapSound() {
  if (TitleSceneScript* title = TitleSceneScript::mInstance) title->playSound(TitleSceneScript::BUTTON_TAP_SOUND);
}

// With no app or no settings folder, the pages come from a default Statistics. mPage is left as it
// was, so callers follow with showPage(0).
void TitleStatisticsPanel::reload() {
  Statistics stats;
  if (screen().hasApp() && screen().app().settings().folder()) stats = loadStatistics(*screen().app().settings().folder());
  mPages = statisticsPages(stats);
}

void TitleStatisticsPanel::showPage(int page) {
  // A page change during the question would overwrite its text in mBody. With no pages, the upper
  // bound below would be -1, under the lower one, which std::clamp does not allow.
  if (mAsking || mPages.empty()) return;
  // Previous and Next pass their page unchecked: on the last of three pages Next asks for 3, gets
  // 2, and the number reads "3 / 3".
  mPage = std::clamp(page, 0, pageCount() - 1);
  setText(mBody, mPages[static_cast<std::size_t>(mPage)]);
  setText(mPageNumber, std::to_string(mPage + 1) + " / " + std::to_string(pageCount()));
  showButtons();
}

void TitleStatisticsPanel::showButtons() {
  setShown(mPreviousButton, !mAsking && mPage > 0);
  setShown(mNextButton, !mAsking && mPage + 1 < pageCount());
  setShown(mPageNumber, !mAsking);
  setShown(mResetButton, !mAsking);
  setShown(mOkButton, !mAsking);
  setShown(mYesButton, mAsking);
  setShown(mNoButton, mAsking);
}

void TitleStatisticsPanel::onOpenStatistics() {
  tapSound();
  if (!mPanel) return;
  mAsking = false;
  reload();
  showPage(0);
  setShown(mDialogBG, true);
  mPanel->setActive(true);
}

void TitleStatisticsPanel::onCloseStatistics() {
  tapSound();
  mAsking = false;
  setShown(mDialogBG, false);
  setShown(mPanel, false);
}

void TitleStatisticsPanel::onResetStatistics() {
  tapSound();
  // Set before showButtons, which reads it. mPage stays untouched, so No or the back key returns
  // to the same page.
  mAsking = true;
  setText(mBody, RESET_QUESTION);
  showButtons();
}

void TitleStatisticsPanel::onCancelReset() {
  tapSound();
  mAsking = false;
  showPage(mPage);
}

void TitleStatisticsPanel::onConfirmReset() {
  tapSound();
  mAsking = false;
  if (screen().hasApp()) {
    // A non-empty result is the reason the save failed. It is only logged; the reload below then
    // shows what the folder really holds.
    if (const std::string why = saveStatisticsBeside(screen().app().settings(), Statistics{}); !why.empty())
      logLine("statistics: " + why);
  }
  trace().event("statistics", "reset");
  reload();
  showPage(0);
}

bool TitleStatisticsPanel::onBack() {
  if (!isShowing()) return false;
  if (mAsking) {
    mAsking = false;
    showPage(mPage);
    return true;
  }
  setShown(mDialogBG, false);
  // No null check is needed here: isShowing() has already ruled out a null mPanel.
  mPanel->setActive(false);
  return true;
}

void TitleStatisticsPanel::registerLayoutType(LayoutTypes& types) {
  types.add<TitleStatisticsPanel>("TitleStatisticsPanel", [](TitleStatisticsPanel& c, LayoutBinder& b) {
    b.object("mPanel", c.mPanel);
    b.object("mDialogBG", c.mDialogBG);
    b.object("mBody", c.mBody);
    b.object("mPageNumber", c.mPageNumber);
    b.object("mPreviousButton", c.mPreviousButton);
    b.object("mNextButton", c.mNextButton);
    b.object("mResetButton", c.mResetButton);
    b.object("mOkButton", c.mOkButton);
    b.object("mYesButton", c.mYesButton);
    b.object("mNoButton", c.mNoButton);
    b.action("onOpenStatistics", [&c] { c.onOpenStatistics(); });
    b.action("onCloseStatistics", [&c] { c.onCloseStatistics(); });
    b.action("onStatisticsPrevious", [&c] { c.onStatisticsPrevious(); });
    b.action("onStatisticsNext", [&c] { c.onStatisticsNext(); });
    b.action("onResetStatistics", [&c] { c.onResetStatistics(); });
    b.action("onConfirmReset", [&c] { c.onConfirmReset(); });
    b.action("onCancelReset", [&c] { c.onCancelReset(); });
  });
}

}  // namespace ft
