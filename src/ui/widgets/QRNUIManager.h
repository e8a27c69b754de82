// A named on/off switchboard for UI elements, with a name search over the elements' names and
// their extra search tags.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "src/prelude.h"

class QRNUIManager : public engine::Behaviour {
  public:
    struct UIElementInfo {
        std::string Name;
        bool useMoreNameTagsToSearch = false;
        std::vector<std::string> moreNameTagsToSearchList;
        bool elementActive = true;
        Ref<SceneObject> UIGameObject;
        Event<> eventToEnableUIGameObject;
        Event<> envetToDisableUIGameObject;
    };

    bool managerEnabled = true;
    std::vector<UIElementInfo> UIElementInfoList;
    std::string objectSearcherName;
    std::vector<std::string> objectSearchResultList;
    bool searchObjectsActive = false;

    void enableOrDisableUIElement(const std::string& objectName, bool state);
    void enableUIElement(const std::string& objectName) {
        enableOrDisableUIElement(objectName, true);
    }
    void disableUIElement(const std::string& objectName) {
        enableOrDisableUIElement(objectName, false);
    }
    void enableOrDisableAllUIElement(bool state);
    void enableAllUIElement() { enableOrDisableAllUIElement(true); }
    void disableAllUIElement() { enableOrDisableAllUIElement(false); }

    // Lists every element whose name or extra tag holds `objectSearcherName`, any case, once.
    void showObjectsBySearchName();
    void clearObjectsSearcResultList();
    void selectObjectByName(const std::string& objectName);
    // Edit-time hooks: nothing at run time.
    void selectObjectByIndex(int index) { (void)index; }
    void updateComponent() {}

    const engine::MessageTable* messageTable() const override;
};
