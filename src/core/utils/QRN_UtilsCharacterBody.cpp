// Shortcuts into a character's body: mount points and radius. As the other character
// shortcuts, each reads the registry (or the component) on the very object passed and gives the
// neutral result when anything is missing.
#include <string>
#include <vector>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/character/body/bodyMountPointsSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/utils/QRN_Utils.h"

Transform* QRN_Utils::getMountPointTransformByName(const std::string& mountPointName,
                                                   Transform* characterTransform) {
    if (!characterTransform) return nullptr;
    auto* registry = characterTransform->sceneObject().getComponent<playerComponentsManager>();
    bodyMountPointsSystem* mountPoints =
        registry ? registry->mainBodyMountPointsSystem.get() : nullptr;
    return mountPoints ? mountPoints->getMountPointTransformByName(mountPointName) : nullptr;
}

Transform* QRN_Utils::getHumanBoneMountPointTransformByName(const std::string& mountPointName,
                                                            Transform* characterTransform) {
    if (!characterTransform) return nullptr;
    SceneObject& character = characterTransform->sceneObject();
    // Without a registry, a mount point component on the object itself still answers.
    bodyMountPointsSystem* mountPoints = nullptr;
    if (auto* registry = character.getComponent<playerComponentsManager>())
        mountPoints = registry->mainBodyMountPointsSystem.get();
    else
        mountPoints = character.getComponent<bodyMountPointsSystem>();
    return mountPoints ? mountPoints->getHumanBoneMountPointTransformByName(mountPointName)
                       : nullptr;
}

float QRN_Utils::getCharacterRadius(Transform* characterToCheck) {
    if (!characterToCheck) return 0;
    auto* controller = characterToCheck->sceneObject().getComponent<playerController>();
    return controller ? controller->characterRadius : 0.0f;
}
