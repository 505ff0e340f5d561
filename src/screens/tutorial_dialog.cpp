// TutorialDialog: sliding in and out and paging through the tutorial.
#include "screens/tutorial_dialog.h"

#include <algorithm>
#include <string>

#include "platform/components.h"
#include "platform/layout.h"
#include "platform/scene_object.h"
#include "screens/title_scene_script.h"

namespace ft {

// Shows the tutorial one page at a time in a sliding panel. Each opening puts the panel at its
// origin and selects the first page before the slide starts; showPage then keeps the pages, the
// number and the paging buttons in step with mPage.
void TutorialDialog::show() {
  placeAt(dialogOrigin);
  showPage(0);
  slideIn();
}

void TutorialDialog::hide() { slideOut(); }

void TutorialDialog::onOK() {
  setBackdropShown(false);
  hide();
}

DialogHost* TutorialDialog::host() const { return TitleSceneScript::mInstance; }

void TutorialDialog::showPage(int page) {
  const int count = static_cast<int>(mPages.size());
  // An empty list is handled apart, since std::clamp needs an upper bound no lower than 0. The
  // dialog then reads "1 / 1" with both paging buttons hidden.
  mPage = count == 0 ? 0 : std::clamp(page, 0, count - 1);
  for (int i = 0; i < count; ++i)
    if (mPages[static_cast<std::size_t>(i)]) mPages[static_cast<std::size_t>(i)]->setActive(i == mPage);
  if (mPageNumber) {
    if (Label* l = mPageNumber->get<Label>())
      l->text = std::to_string(mPage + 1) + " / " + std::to_string(std::max(count, 1));
  }
  if (mPreviousButton) mPreviousButton->setActive(mPage > 0);
  if (mNextButton) mNextButton->setActive(mPage + 1 < count);
}

void TutorialDialog::registerLayoutType(LayoutTypes& types) {
  // The actions hold the dialog by reference, so they must not run after it is gone.
  types.add<TutorialDialog>("TutorialDialog", [](TutorialDialog& c, LayoutBinder& b) {
    b.object("mDialog", c.mDialog);
    b.object("dialogOrigin", c.dialogOrigin);
    b.objects("mPages", c.mPages);
    b.object("mPageNumber", c.mPageNumber);
    b.object("mPreviousButton", c.mPreviousButton);
    b.object("mNextButton", c.mNextButton);
    c.bindTargets(b);
    b.action("onOK", [&c] { c.onOK(); });
    b.action("onNextPage", [&c] { c.onNextPage(); });
    b.action("onPreviousPage", [&c] { c.onPreviousPage(); });
  });
}

}  // namespace ft
