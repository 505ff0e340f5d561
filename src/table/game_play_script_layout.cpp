// GamePlayScript: the layout fields the table binds by name, and the buttons it offers.
#include "platform/layout.h"
#include "table/game_play_script.h"

namespace ft {

// Ties the layout's component type "GamePlayScript" to the class: for an instance, the callback
// hands the binder each field together with the name the layout uses for it. Those strings are the
// contract with the layout data, so renaming a member must leave its string alone unless the
// layout changes too. addGameSceneTypes calls this before loadLayout runs, since the loader works
// from the types collected there.
void GamePlayScript::registerLayoutType(LayoutTypes& types) {
  types.add<GamePlayScript>("GamePlayScript", [](GamePlayScript& c, LayoutBinder& b) {
    b.object("mDeckTarget", c.mDeckTarget);
    b.object("mDeckPosition", c.mDeckPosition);
    b.object("mPlayArea", c.mPlayArea);
    b.object("mDealerArea", c.mDealerArea);
    b.object("mCribPanel", c.mCribPanel);
    b.object("mYourCrib", c.mYourCrib);
    b.object("mAICrib", c.mAICrib);
    b.object("mScorePanel", c.mScorePanel);
    b.object("mMainPanel", c.mMainPanel);
    b.object("mHintLabel", c.mHintLabel);
    b.object("mYourPick", c.mYourPick);
    b.object("mDealerPick", c.mDealerPick);
    b.object("mConfirmButton", c.mConfirmButton);
    b.object("mTurnHint", c.mTurnHint);
    b.object("mPegPanel", c.mPegPanel);
    b.object("mPegCountPanel", c.mPegCountPanel);
    b.object("mPegCountLabel", c.mPegCountLabel);
    b.object("mGoLabel", c.mGoLabel);
    b.object("mPlayerGoLabel", c.mPlayerGoLabel);
    b.object("mPlayerScoreLabel", c.mPlayerScoreLabel);
    b.object("mAIScoreLabel", c.mAIScoreLabel);
    b.object("mPegPointPanel", c.mPegPointPanel);
    b.object("mPegPointScoreLabel", c.mPegPointScoreLabel);
    b.object("mPegPointReason", c.mPegPointReason);
    b.object("mDialogOrigin", c.mDialogOrigin);
    b.object("mDialogBG", c.mDialogBG);
    // Bound as optional, unlike the objects above, so code using mPointPanel must allow for it
    // being unset.
    b.optionalObject("mPointPanel", c.mPointPanel);
    b.clips("mAudioClips", c.mAudioClips);
    // The lambda keeps a reference to the component, so the action must not run once that
    // component is gone.
    b.action("onConfirmCribCards", [&c] { c.onConfirmCribCards(); });
  });
}

}  // namespace ft
