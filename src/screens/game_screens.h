// Every screen of the game, registered on an app (the window opens on "TitleScene").
#pragma once

namespace ft {

class App;

void registerGameScreens(App& app);

}  // namespace ft
