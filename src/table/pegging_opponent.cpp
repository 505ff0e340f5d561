// GamePlayScript: the AI's turn in the play.
#include "platform/log.h"
#include "table/game_play_script.h"

namespace ft {

// The AI's choice and laying of a card come with the play.
void GamePlayScript::playAIPeg() { logLine("playAIPeg"); }

}  // namespace ft
