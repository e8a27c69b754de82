// Optional parts of a character (props, extra meshes) that may be switched off or removed; at
// run time they are only switched on and off.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class nonEssentialCharacterElementsManager : public engine::Behaviour {
  public:
    struct objectToSelectInfo {
        std::string Name;
        Ref<SceneObject> objectToSelect;
        bool useEventsOnEnableDisableObject = false;
        Event<> eventOnEnableObject;
        Event<> eventOnDisableObject;
    };

    std::vector<objectToSelectInfo> objectToSelectInfoList;
    std::string explanation =
        "Every element listed here is optional: it can be switched off or removed without "
        "breaking the character. The list's buttons select, remove or rename its objects.";
    std::vector<std::string> objectSearchResultList;
    std::string objectSearcherName;
    bool searchObjectsActive = false;

    // The first entry of that name; an unknown name changes nothing.
    void enableOrDisableObjectByName(const std::string& objectName, bool state);
    void enableOrDisableObjectByIndex(int index, bool state);
    void enableOrDisableAllObjects(bool state);

    // ---- Editing tools ----
    // The entry names containing `objectSearcherName`, ignoring case, once each.
    void showObjectsBySearchName();
    void clearObjectsSearcResultList() { objectSearchResultList.clear(); }
    void removeObjectByName(const std::string& objectName);
    void removeObjectByIndex(int index);
    void destroyAllObjects();
    void updateObjectNames();
    void updateComponent() {}

  private:
    void setEntryState(objectToSelectInfo& entry, bool state);
};
