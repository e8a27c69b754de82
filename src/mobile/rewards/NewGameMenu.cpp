#include "src/mobile/rewards/NewGameMenu.h"

#include "engine/core/messageTable.h"
#include "engine/io/preferences.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/mobile/rewards/RewardManager.h"
#include "src/mobile/survival/SurvivalStats.h"

void NewGameMenu::StartNewGame(int sceneIndex) {
    // The next level starts fresh instead of loading a save.
    engine::Preferences::setInt("loadingGame", 0);
    if (RewardManager* rewards = RewardManager::Instance()) rewards->ResetRewardProgress();
    // The survival values start afresh too: the level left behind hands over none of its own.
    Varnhold::SurvivalStats::СброситьСессиюНовойИгры();
    QRN_Utils::loadScene(sceneIndex, true, 1, "SceneToLoadAsync", true, true,
                         "Loading Screen Scene");
}

const engine::MessageTable* NewGameMenu::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("StartNewGame", &NewGameMenu::StartNewGame)
            .add("StartStory1", &NewGameMenu::StartStory1)
            .add("StartStory2", &NewGameMenu::StartStory2)
            .add("StartArena", &NewGameMenu::StartArena)
            .add("OpenNewGameMenu", &NewGameMenu::OpenNewGameMenu)
            .add("StartDefaultNewGame", &NewGameMenu::StartDefaultNewGame);
    return &table;
}
