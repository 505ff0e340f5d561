// TutorialDialog: the title screen's pages on how to play, paged through, closed with OK.
#pragma once

#include <string_view>
#include <vector>

#include "screens/slide_dialog.h"

namespace ft {

class LayoutTypes;

class TutorialDialog : public SlideDialog {
 public:
  SceneObject* mDialog = nullptr;       // the panel
  SceneObject* dialogOrigin = nullptr;  // where the panel starts each slide-in
  std::vector<SceneObject*> mPages;     // in reading order; one shows at a time
  SceneObject* mPageNumber = nullptr;   // "2 / 9"
  SceneObject* mPreviousButton = nullptr;
  SceneObject* mNextButton = nullptr;
  int mPage = 0;

  // Slides in from dialogOrigin at the first page. No sound.
  void show();
  void hide();
  // Hides the title's backdrop and slides out. No sound.
  void onOK();
  void onNextPage() { showPage(mPage + 1); }
  void onPreviousPage() { showPage(mPage - 1); }
  // Shows page `page` (kept within the pages) and the paging buttons that lead somewhere.
  void showPage(int page);

  SceneObject* panel() const override { return mDialog; }
  static void registerLayoutType(LayoutTypes& types);

  void onStart() override { showPage(0); }

 private:
  std::string_view dialogName() const override { return "TutorialDialog"; }
  DialogHost* host() const override;
};

}  // namespace ft
