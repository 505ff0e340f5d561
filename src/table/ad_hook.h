// The table's one use of the advertising controller, through its single instance.
#pragma once

namespace ft {

bool adControllerExists();
// Asks the advertising controller for its full-screen advertisement; nothing without one.
void showAdInterstitial();

}  // namespace ft
