// The title screen "TitleScene": its layout types and its registration with the app.
#pragma once

namespace ft {

class App;
class LayoutTypes;

inline constexpr const char* TITLE_SCENE = "TitleScene";

// Every component type the title's layout names.
void addTitleSceneTypes(LayoutTypes& types);
// Registers "TitleScene": the layout assets/layouts/TitleScene.json with its controllers.
void registerTitleScene(App& app);

}  // namespace ft
