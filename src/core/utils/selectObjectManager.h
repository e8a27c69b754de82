// A level-editing tool on a character: a list of shortcuts that select one of the character's
// objects in the editor's hierarchy, with a search by name over the list. Its operations are
// buttons of the scene editor; while the game runs selecting goes to an inert editor hook,
// while the search fills its result list as in the editor.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class selectObjectManager : public engine::Behaviour {
  public:
    struct objectToSelectInfo {
        std::string Name;
        bool useMoreNameTagsToSearch = false;
        std::vector<std::string> moreNameTagsToSearchList;
        Ref<SceneObject> objectToSelect;
        bool useComponentSelection = false;
        std::string componentSelectionCommand;
    };

    std::vector<objectToSelectInfo> objectToSelectInfoList;
    // Shown to designers above the list.
    std::string explanation =
        "Press the o button on any of the below elements to select the object or component of "
        "this character, using it as a shortcut to select directly the object on the hierarchy "
        "without need to search manually for some element.";
    std::vector<std::string> objectSearchResultList;
    std::string objectSearcherName;
    bool searchObjectsActive = false;

    // Lists, once each and in list order, the `Name` of every entry whose name or (with
    // `useMoreNameTagsToSearch`) one of whose tags contains `objectSearcherName`, ignoring case.
    // An empty search text changes nothing.
    void showObjectsBySearchName();
    void clearObjectsSearcResultList();
    // The first entry whose `Name` matches exactly goes to selectObjectByIndex.
    void selectObjectByName(const std::string& objectName);
    // Selects the entry's object in the editor, for an entry without component selection.
    void selectObjectByIndex(int index);
};
