// Binds a router's action groups and entries to the scene's action table by name. The character
// router and the router of drivable objects keep records of the same shape (groups with
// `axesName`, `multiAxesStringList`, `multiAxesStringIndex` and `axes`; entries with `Name`,
// `actionName`, `axesStringList` and `axesStringIndex`), so both bind through these templates.
// Binding runs while authoring; the routers' update loops trust the stored indices.
#pragma once

#include <cctype>
#include <string>
#include <vector>

#include "engine/core/debug.h"
#include "src/input/inputManager.h"

namespace actionGroupBinding {

inline std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The table's actions of the group at `globalIndex`, or null when the index names no group.
inline const std::vector<inputManager::Axes>* tableActions(const inputManager& table,
                                                           int globalIndex) {
    if (globalIndex < 0 || static_cast<std::size_t>(globalIndex) >= table.multiAxesList.size())
        return nullptr;
    return &table.multiAxesList[static_cast<std::size_t>(globalIndex)].axes;
}

// Finds each group's table group by name and stores its index (-1 when missing, with a
// warning); when several table groups share the name, the last one wins.
template <class Group>
void matchGroupsByName(std::vector<Group>& groups, const inputManager& table,
                       const engine::Object* owner) {
    for (Group& group : groups) {
        group.multiAxesStringList.clear();
        int found = -1;
        for (std::size_t i = 0; i < table.multiAxesList.size(); ++i) {
            group.multiAxesStringList.push_back(table.multiAxesList[i].axesName);
            if (table.multiAxesList[i].axesName == group.axesName) found = static_cast<int>(i);
        }
        if (found >= 0) {
            engine::Debug::log(upper(group.axesName) +
                                   (group.multiAxesStringIndex == found ? " keeps the same index "
                                                                        : " updated with index ") +
                                   std::to_string(found),
                               owner);
        } else {
            engine::Debug::logWarning(
                "WARNING: Multi axes called " + upper(group.axesName) +
                    " hasn't been found, make sure to configure a multi axes with that name in "
                    "the main input manager",
                owner);
        }
        group.multiAxesStringIndex = found;
    }
}

// Finds each entry's action by name inside the group's table group and stores its index (-1 when
// missing, with a warning). `onFound(entry, action)` runs for each entry that was found.
template <class Group, class OnFound>
void matchEntriesByName(Group& group, const inputManager& table, const engine::Object* owner,
                        OnFound onFound) {
    const std::vector<inputManager::Axes>* actions =
        tableActions(table, group.multiAxesStringIndex);
    for (auto& entry : group.axes) {
        entry.axesStringList.clear();
        int found = -1;
        if (actions) {
            for (std::size_t i = 0; i < actions->size(); ++i) {
                entry.axesStringList.push_back((*actions)[i].Name);
                if ((*actions)[i].Name == entry.Name) found = static_cast<int>(i);
            }
        }
        if (found >= 0) {
            onFound(entry, (*actions)[static_cast<std::size_t>(found)]);
            engine::Debug::log(upper(entry.actionName) +
                                   (entry.axesStringIndex == found ? " keeps the same index "
                                                                   : " updated with index ") +
                                   std::to_string(found),
                               owner);
        } else {
            engine::Debug::logWarning(
                "WARNING: Action called " + upper(entry.Name) +
                    " hasn't been found, make sure to configure an action with that name in the "
                    "main input manager",
                owner);
        }
        entry.axesStringIndex = found;
    }
}

// Replaces the group's entries with one entry per action of its table group, in table order.
template <class Group>
void fillWithAllActions(Group& group, const inputManager& table) {
    group.axes.clear();
    const std::vector<inputManager::Axes>* actions =
        tableActions(table, group.multiAxesStringIndex);
    if (!actions) return;
    for (std::size_t i = 0; i < actions->size(); ++i) {
        typename decltype(group.axes)::value_type entry;
        entry.Name = (*actions)[i].Name;
        entry.actionName = (*actions)[i].Name;
        entry.axesStringIndex = static_cast<int>(i);
        group.axes.push_back(std::move(entry));
    }
}

}  // namespace actionGroupBinding
