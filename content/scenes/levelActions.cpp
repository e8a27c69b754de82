#include "content/scenes/levelActions.h"

#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"

namespace content {

inputManager& levelActionTable() {
    inputManager* table = inputManager::Instance();
    if (!table) table = engine::findObjectOfType<inputManager>();
    if (table) return *table;
    engine::SceneObject& o = engine::SceneObject::create("Input Manager");
    o.setActive(false);
    table = &o.addComponent<inputManager>();
    table->checkInputManagerElementsOnStartEnabled = false;
    table->loadOption = inputManager::loadType::loadEditorConfig;
    o.setActive(true);
    return *table;
}

int addLevelActionGroup(const inputManager::multiAxes& group) {
    inputManager& table = levelActionTable();
    for (size_t i = 0; i < table.multiAxesList.size(); ++i)
        if (table.multiAxesList[i].axesName == group.axesName) return static_cast<int>(i);
    table.multiAxesList.push_back(group);
    table.loadOption = inputManager::loadType::loadEditorConfig;
    table.loadButtonsInput();
    return static_cast<int>(table.multiAxesList.size()) - 1;
}

}  // namespace content
