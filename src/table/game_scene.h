// The game table screen "GameScene": its layout types and its registration with the app.
#pragma once

namespace ft {

class App;
class LayoutTypes;

inline constexpr const char* GAME_SCENE = "GameScene";

// Every component type the table's layout names.
void addGameSceneTypes(LayoutTypes& types);
// Registers "GameScene": the layout assets/layouts/GameScene.json with its controllers.
void registerGameScene(App& app);

}  // namespace ft
