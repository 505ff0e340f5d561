// Every screen of the game, registered on an app (the window opens on "TitleScene").
// Above both the screens and the table, so that screens never include the table.
#pragma once

namespace ft {

class App;

inline constexpr const char* FIRST_SCREEN = "TitleScene";

void registerGameScreens(App& app);

}  // namespace ft
