// The new game menu's buttons: each starts a fresh game in one of the entry scenes (scene build
// indices). A new game clears the one-shot load request, resets all reward progress and loads
// the scene through the loading-screen scene.
#pragma once

#include "engine/core/behaviour.h"

class NewGameMenu : public engine::Behaviour {
  public:
    int defaultNewGameScene = 2;
    int storyScene1 = 5;
    int storyScene2 = 8;
    int arenaScene = 12;

    void StartNewGame(int sceneIndex);
    void StartStory1() { StartNewGame(storyScene1); }
    void StartStory2() { StartNewGame(storyScene2); }
    void StartArena() { StartNewGame(arenaScene); }
    // Starts the first story at once; it opens no menu of its own.
    void OpenNewGameMenu() { StartNewGame(storyScene1); }
    void StartDefaultNewGame() { StartNewGame(defaultNewGameScene); }

    const engine::MessageTable* messageTable() const override;
};
