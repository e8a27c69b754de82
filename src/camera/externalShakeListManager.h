// The scene's named camera shakes that other components start. A named scene manager: one per
// scene, found through `Instance` or created by name through the manager administrator.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/camera/externalShakeInfoListElement.h"
#include "src/prelude.h"

class externalShakeListManager : public engine::Behaviour {
  public:
    // The scene's shakes by name, handed to every head bob by udpateAllHeadbobShakeList.
    std::vector<externalShakeInfoListElement> externalShakeInfoList;

    static constexpr const char* mainManagerName = "External Shake List Manager";
    static std::string getMainManagerName() { return mainManagerName; }

    // The registered manager of the running scene, or null.
    static externalShakeListManager* Instance();
    // Registers this manager; also the answer to the engine message "getComponentInstance".
    void getComponentInstance();

    // Replaces entry `index` of the list; an index past its end is ignored.
    void setShakeInManagerList(const externalShakeInfoListElement& element, int index);
    // Gives every head bob in the scene the list.
    void udpateAllHeadbobShakeList();
    // Plays the first- or third-person shake of entry `index` on every head bob in the scene.
    void setExternalShakeStateByIndex(int index, bool isFirstPerson);

    void awake() override;
    const engine::MessageTable* messageTable() const override;

  private:
    static engine::Ref<externalShakeListManager> _externalShakeListManagerInstance;
    bool instanceInitialized = false;
};
