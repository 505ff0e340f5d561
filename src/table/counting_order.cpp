// GamePlayScript: the order of the show's counts and the end of a hand.
#include "platform/log.h"
#include "table/game_play_script.h"

namespace ft {

void GamePlayScript::onHandScoreDialogClosed() { FT_INVOKE(startCountingOtherHand, 0.3); }

// The next count, the win tests and the next hand come with the show.
void GamePlayScript::startCountingOtherHand() { logLine("startCountingOtherHand"); }

}  // namespace ft
