// A headless run that starts where the application does: on the title screen, pressing play.
#pragma once

#include "platform/game_time.h"

namespace ft {

class AutoPlayer;
class Harness;

// Loads "TitleScene" and lets the player press play until the table has loaded. False when no
// table came within `limit` of game time (the title is missing, or play leads nowhere).
bool startFromTitle(Harness& harness, AutoPlayer& player, GameTime limit);

}  // namespace ft
