#include "src/character/bodyMountPointsSystem.h"

// The mount points belong to the body subsystem; until it is built none exists.
Transform* bodyMountPointsSystem::getMountPointTransformByName(const std::string& mountPointName) {
    return nullptr;
}
Transform* bodyMountPointsSystem::getHumanBoneMountPointTransformByName(
    const std::string& mountPointName) {
    return nullptr;
}
