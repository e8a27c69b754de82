#include "src/camera/setTransparentSurfacesSystem.h"

#include "engine/core/messageTable.h"
#include "src/core/managers/sceneManagerRegistration.h"

engine::Ref<setTransparentSurfacesSystem>
    setTransparentSurfacesSystem::_setTransparentSurfacesSystemInstance;

setTransparentSurfacesSystem* setTransparentSurfacesSystem::Instance() {
    return _setTransparentSurfacesSystemInstance.get();
}

void setTransparentSurfacesSystem::getComponentInstance() {
    registerSceneManagerInstance(*this, _setTransparentSurfacesSystemInstance, instanceInitialized);
}

void setTransparentSurfacesSystem::awake() {
    getComponentInstance();
}

const engine::MessageTable* setTransparentSurfacesSystem::messageTable() const {
    static const engine::MessageTable table = engine::MessageTable().add(
        "getComponentInstance", &setTransparentSurfacesSystem::getComponentInstance);
    return &table;
}
