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
}

void inputActionManager::setMultiAxesEnabledState(bool state) {
    for (multiAxes& group : multiAxesList) group.currentlyActive = state;
}

void inputActionManager::setAllActionsEnabledState(int groupIndex, bool state) {
    if (groupIndex < 0 || static_cast<std::size_t>(groupIndex) >= multiAxesList.size()) return;
    for (Axes& entry : multiAxesList[static_cast<std::size_t>(groupIndex)].axes)
        entry.actionEnabled = state;
}
