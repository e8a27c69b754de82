// Binding the vehicle router's groups and entries to the global action table by name. These run
// while authoring; the update task trusts the stored indices and resolves no names.
#include <cctype>

#include "engine/core/debug.h"
#include "engine/input/keyCode.h"
#include "src/input/inputActionManager.h"

namespace {

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

void inputActionManager::addNewAxes() {
    setInputManager();
    multiAxes group;
    if (const inputManager* table = input.get())
        for (const inputManager::multiAxes& global : table->multiAxesList)
            group.multiAxesStringList.push_back(global.axesName);
    multiAxesList.push_back(std::move(group));
    updateComponent();
}

void inputActionManager::addNewAction(int groupIndex) {
    setInputManager();
    if (groupIndex < 0 || static_cast<std::size_t>(groupIndex) >= multiAxesList.size()) return;
    multiAxes& group = multiAxesList[static_cast<std::size_t>(groupIndex)];
    Axes entry;
    entry.multiAxesStringIndex = groupIndex;
    const inputManager* table = input.get();
    const int globalIndex = group.multiAxesStringIndex;
    if (table && globalIndex >= 0 &&
        static_cast<std::size_t>(globalIndex) < table->multiAxesList.size())
        for (const inputManager::Axes& action :
             table->multiAxesList[static_cast<std::size_t>(globalIndex)].axes)
            entry.axesStringList.push_back(action.Name);
    group.axes.push_back(std::move(entry));
    updateComponent();
}

void inputActionManager::setAxesActionName(int groupIndex, int entryIndex) {
    if (groupIndex < 0 || static_cast<std::size_t>(groupIndex) >= multiAxesList.size()) return;
    multiAxes& group = multiAxesList[static_cast<std::size_t>(groupIndex)];
    if (entryIndex < 0 || static_cast<std::size_t>(entryIndex) >= group.axes.size()) return;
    Axes& entry = group.axes[static_cast<std::size_t>(entryIndex)];
    Debug::log(std::to_string(entry.axesStringIndex), this);
    if (entry.axesStringIndex < 0) {
        Debug::logWarning(
            "WARNING: Action no properly configured, make sure the Multi Axes exist on the Input "
            "Manager and inside of it,there is an action configured for this current element",
            this);
    } else if (static_cast<std::size_t>(entry.axesStringIndex) < entry.axesStringList.size()) {
        entry.actionName = entry.axesStringList[static_cast<std::size_t>(entry.axesStringIndex)];
    }
    updateComponent();
}

void inputActionManager::setInputManagerOnEditor() {
    if (!input) setInputManager();
    updateComponent();
}

void inputActionManager::updateMultiAxesList() {
    setInputManager();
    inputManager* table = input.get();
    if (!table) return;
    for (multiAxes& group : multiAxesList) {
        group.multiAxesStringList.clear();
        int found = -1;
        // When several global groups share the name, the last one wins.
        for (std::size_t i = 0; i < table->multiAxesList.size(); ++i) {
            group.multiAxesStringList.push_back(table->multiAxesList[i].axesName);
            if (table->multiAxesList[i].axesName == group.axesName) found = static_cast<int>(i);
        }
        if (found >= 0) {
            Debug::log(upper(group.axesName) +
                           (group.multiAxesStringIndex == found ? " keeps the same index "
                                                                : " updated with index ") +
                           std::to_string(found),
                       this);
        } else {
            Debug::logWarning("WARNING: Multi axes called " + upper(group.axesName) +
                                  " hasn't been found, make sure to configure a multi axes with "
                                  "that name in the main input manager",
                              this);
        }
        group.multiAxesStringIndex = found;
    }
    updateComponent();
}

void inputActionManager::updateAxesList(int groupIndex) {
    setInputManager();
    inputManager* table = input.get();
    if (!table || groupIndex < 0 || static_cast<std::size_t>(groupIndex) >= multiAxesList.size())
        return;
    multiAxes& group = multiAxesList[static_cast<std::size_t>(groupIndex)];
    const int globalIndex = group.multiAxesStringIndex;
    const bool globalKnown =
        globalIndex >= 0 && static_cast<std::size_t>(globalIndex) < table->multiAxesList.size();
    for (Axes& entry : group.axes) {
        entry.axesStringList.clear();
        int found = -1;
        if (globalKnown) {
            const auto& actions = table->multiAxesList[static_cast<std::size_t>(globalIndex)].axes;
            for (std::size_t i = 0; i < actions.size(); ++i) {
                entry.axesStringList.push_back(actions[i].Name);
                if (actions[i].Name == entry.Name) found = static_cast<int>(i);
            }
            // The controls menu shows the bound key next to the entry's name.
            if (found >= 0)
                entry.keyButton = engine::keyCodeName(actions[static_cast<std::size_t>(found)].key);
        }
        if (found >= 0) {
            Debug::log(upper(entry.actionName) +
                           (entry.axesStringIndex == found ? " keeps the same index "
                                                           : " updated with index ") +
                           std::to_string(found),
                       this);
        } else {
            Debug::logWarning("WARNING: Action called " + upper(entry.Name) +
                                  " hasn't been found, make sure to configure an action with that "
                                  "name in the main input manager",
                              this);
        }
        entry.axesStringIndex = found;
    }
    updateComponent();
}

void inputActionManager::setAllAxesList(int groupIndex) {
    setInputManager();
    inputManager* table = input.get();
    if (!table || groupIndex < 0 || static_cast<std::size_t>(groupIndex) >= multiAxesList.size())
        return;
    multiAxes& group = multiAxesList[static_cast<std::size_t>(groupIndex)];
    group.axes.clear();
    const int globalIndex = group.multiAxesStringIndex;
    if (globalIndex < 0 || static_cast<std::size_t>(globalIndex) >= table->multiAxesList.size())
        return;
    const auto& actions = table->multiAxesList[static_cast<std::size_t>(globalIndex)].axes;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        Axes entry;
        entry.Name = actions[i].Name;
        entry.actionName = actions[i].Name;
        entry.axesStringIndex = static_cast<int>(i);
        group.axes.push_back(std::move(entry));
    }
    updateComponent();
}

void inputActionManager::setMultiAxesEnabledState(bool state) {
    for (multiAxes& group : multiAxesList) group.currentlyActive = state;
    updateComponent();
}

void inputActionManager::setAllActionsEnabledState(int groupIndex, bool state) {
    if (groupIndex < 0 || static_cast<std::size_t>(groupIndex) >= multiAxesList.size()) return;
    for (Axes& entry : multiAxesList[static_cast<std::size_t>(groupIndex)].axes)
        entry.actionEnabled = state;
    updateComponent();
}
