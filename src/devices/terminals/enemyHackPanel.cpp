#include "src/devices/terminals/enemyHackPanel.h"

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "src/devices/terminals/hackTerminal.h"

void enemyHackPanel::start() {
    if (!hackTerinalManager && hackPanel)
        hackTerinalManager = hackPanel->getComponent<hackTerminal>();
}

void enemyHackPanel::activateHackPanel(bool state) {
    if (!hackTerinalManager && hackPanel)
        hackTerinalManager = hackPanel->getComponent<hackTerminal>();
    usingDevice = state;
    hackTerminal* panel = hackTerinalManager.get();
    if (state) {
        startHackFunction.invoke();
        if (panel) panel->activeHack();
    } else if (panel) {
        panel->stopHacking();
    }
}

void enemyHackPanel::setHackResult(bool state) {
    if (state)
        correctHackedlyFunction.invoke();
    else
        incorrectlyHackedFunction.invoke();
}

void enemyHackPanel::disablePanelHack() {
    stopTask(disableCoroutine);
    disableCoroutine = startTask(disableAfterOneSecond());
}

engine::Task enemyHackPanel::disableAfterOneSecond() {
    co_await engine::waitForSeconds(1);
    if (hackTerminal* panel = hackTerinalManager.get()) panel->moveHackTerminal(false);
}

const engine::MessageTable* enemyHackPanel::messageTable() const {
    using self = enemyHackPanel;
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("activateHackPanel", &self::activateHackPanel)
            .add("setCorrectlyHackedState", &self::setCorrectlyHackedState)
            .add("setIncorrectlyHackedState", &self::setIncorrectlyHackedState)
            .add("disablePanelHack", &self::disablePanelHack);
    return &table;
}
