// TitleStatisticsPanel: the Statistics screen of the title. It pages through the record kept in
// the settings folder (stats/statistics_file.h); Reset asks first ("Reset every statistic?")
// and only Yes empties the record. Back answers No to the question, else closes the panel.
#pragma once

#include <string>
#include <vector>

#include "platform/behaviour.h"

namespace ft {

class LayoutTypes;
class SceneObject;

class TitleStatisticsPanel : public Behaviour {
 public:
  static constexpr const char* RESET_QUESTION = "Reset every statistic?\nThis cannot be undone.";

  SceneObject* mPanel = nullptr;
  SceneObject* mDialogBG = nullptr;
  SceneObject* mBody = nullptr;        // the page's text
  SceneObject* mPageNumber = nullptr;  // "1 / 3"
  SceneObject* mPreviousButton = nullptr;
  SceneObject* mNextButton = nullptr;
  SceneObject* mResetButton = nullptr;
  SceneObject* mOkButton = nullptr;
  SceneObject* mYesButton = nullptr;
  SceneObject* mNoButton = nullptr;

  bool isShowing() const;
  bool isAsking() const { return mAsking; }
  int page() const { return mPage; }
  int pageCount() const { return static_cast<int>(mPages.size()); }

  void onOpenStatistics();
  void onCloseStatistics();
  void onStatisticsPrevious() { showPage(mPage - 1); }
  void onStatisticsNext() { showPage(mPage + 1); }
  void onResetStatistics();
  void onConfirmReset();
  void onCancelReset();
  // The back key: true when the panel took it.
  bool onBack();

  void onStart() override;

  static void registerLayoutType(LayoutTypes& types);

 private:
  void reload();
  void showPage(int page);
  void showButtons();
  void tapSound();

  std::vector<std::string> mPages;
  int mPage = 0;
  bool mAsking = false;
};

}  // namespace ft
