// Binding the vehicle router's groups and entries to the global action table by name. These run
// while authoring; the update task trusts the stored indices and resolves no names.
#include "engine/core/debug.h"
#include "engine/input/keyCode.h"
#include "src/input/actionGroupBinding.h"
#include "src/input/inputActionManager.h"

// Appends a group that carries the names of the table's groups to choose from. Without a table the
// group is still added, with an empty list of names.
void inputActionManager::addNewAxes() {
    setInputManager();
    multiAxes group;
    if (const inputManager* table = input.get())
        for (const inputManager::multiAxes& global : table->multiAxesList)
            group.multiAxesStringList.push_back(global.axesName);
    multiAxesList.push_back(std::move(group));
    updateComponent();
}

// Two index spaces meet here: groupIndex counts this router's groups, while the group's
// multiAxesStringIndex counts the table's. If group 1 here is bound to table group 4, the new
// entry lists the action names of table group 4. An entry is added even when that index names no
// table group, then with no names to choose from.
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

// Copies the chosen name into actionName and leaves Name alone, which is the field updateAxesList
// matches by. With five names listed, index 2 takes the third; an index past the list changes
// nothing.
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

// Has to run before updateAxesList, which looks for actions in the table group whose index is
// stored here. Without a table the stored indices stay as they are.
void inputActionManager::updateMultiAxesList() {
    setInputManager();
    const inputManager* table = input.get();
    if (!table) return;
    actionGroupBinding::matchGroupsByName(multiAxesList, *table, this);
    updateComponent();
}

void inputActionManager::updateAxesList(int groupIndex) {
    setInputManager();
    inputManager* table = input.get();
    if (!table || groupIndex < 0 || static_cast<std::size_t>(groupIndex) >= multiAxesList.size())
        return;
    // The controls menu shows the bound key next to the entry's name.
    actionGroupBinding::matchEntriesByName(multiAxesList[static_cast<std::size_t>(groupIndex)],
                                           *table, this,
                                           [](Axes& entry, const inputManager::Axes& action) {
                                               // Runs for found entries alone, so an entry whose
                                               // action is missing gets index -1 but keeps its
                                               // previous key text. For table actions A, B, A an
                                               // entry named A gets index 2 and the key of that
                                               // last one.
                                               entry.keyButton = engine::keyCodeName(action.key);
                                           });
    updateComponent();
}

void inputActionManager::setAllAxesList(int groupIndex) {
    setInputManager();
    inputManager* table = input.get();
    if (!table || groupIndex < 0 || static_cast<std::size_t>(groupIndex) >= multiAxesList.size())
        return;
    multiAxes& group = multiAxesList[static_cast<std::size_t>(groupIndex)];
    // The old entries are discarded along with their bound handlers, press types and flags; the
    // new ones start from the defaults. When the group's index names no table group, it ends up
    // empty.
    actionGroupBinding::fillWithAllActions(group, *table);
    if (actionGroupBinding::tableActions(*table, group.multiAxesStringIndex)) updateComponent();
}

void inputActionManager::setMultiAxesEnabledState(bool state) {
    // evaluateActions tests this flag before it looks at the entries, whose own actionEnabled
    // flags are untouched, so enabling the groups again brings back the earlier mix.
    for (multiAxes& group : multiAxesList) group.currentlyActive = state;
    updateComponent();
}

void inputActionManager::setAllActionsEnabledState(int groupIndex, bool state) {
    if (groupIndex < 0 || static_cast<std::size_t>(groupIndex) >= multiAxesList.size()) return;
    // Touches the entries and not the group's currentlyActive, so enabled entries of an inactive
    // group still do not fire.
    for (Axes& entry : multiAxesList[static_cast<std::size_t>(groupIndex)].axes)
        entry.actionEnabled = state;
    updateComponent();
}
