// A fixed place in a level where a shared action may be played with the zone's own content,
// within the zone's position and rotation limits, and with its role rules.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class sharedActionContent;

class sharedActionZone : public engine::Behaviour {
  public:
    bool sharedActionZoneEnabled = true;
    std::string sharedActionName;
    bool disableSharedActionZoneAfterUse = false;
    // Role rules (see sharedActionSystem::checkForSharedActioSystemZone).
    bool setPlayerAsFirstCharacter = false;
    bool setAIAsFirstCharacterIfSignalOwner = false;
    bool useSharedActionContent = true;
    Ref<sharedActionContent> mainSharedActionContent;
    // Instantiated as the zone's child the first time the zone is chosen without content.
    Ref<SceneObject> sharedActionContentPrefab;
    // Authoring value that no operation reads.
    bool useSharedZoneInsideRange = false;
    // Limits of the placement around `initialPosition`: (minimum, maximum) offsets in metres.
    bool useZonePositionRange = false;
    Vector2 xRange;
    Vector2 zRange;
    bool useZoneRotationRange = false;
    float rotationRange = 0;
    bool useCustomSharedZoneRotationCenter = false;
    Ref<Transform> customSharedZoneTransform;
    float maxDistanceToUseSharedActionZone = 0;
    bool useMaxDistanceXZToUseSharedActionZone = false;
    float maxDistanceXToUseSharedActionZone = 0;
    float maxDistanceZToUseSharedActionZone = 0;
    // Maxima despite their names: each character must be within that distance of, or that angle
    // from, its half.
    bool useMinDistanceToActivateActionFirstCharacter = false;
    float minDistanceToActivateActionFirstCharacter = 0;
    bool useMinAngleToActivateActionFirstCharacter = false;
    float minAngleToActivateActionFirstCharacter = 0;
    bool useMinDistanceToActivateActionSecondCharacter = false;
    float minDistanceToActivateActionSecondCharacter = 0;
    bool useMinAngleToActivateActionSecondCharacter = false;
    float minAngleToActivateActionSecondCharacter = 0;
    bool useMinAngleToActivateActionOnCharactersDirection = false;
    float minAngleToActivateActionOnCharactersDirection = 0;
    bool mainSharedActionContentFound = false;
    // (-1, -1, -1): not stored yet.
    Vector3 initialPosition = Vector3(-1, -1, -1);
    Vector3 initialEuler = Vector3(-1, -1, -1);

    const engine::MessageTable* messageTable() const override;

    // Finds or creates the content, then stores the clamp centre and rotation once.
    void storeInitialPosition();
    void spawnSharedActionObjectOnScene();
    Vector3 getInitialPosition() const { return initialPosition; }
    Vector3 getInitialEuler() const { return initialEuler; }
    void setSharedActionZoneEnabledState(bool state) { sharedActionZoneEnabled = state; }
    bool isSharedActionZoneEnabled() const { return sharedActionZoneEnabled; }
    void setDisableSharedActionZoneAfterUseState(bool state) {
        disableSharedActionZoneAfterUse = state;
    }
    const std::string& getSharedActionName() const { return sharedActionName; }
    bool isUseSharedActionContentActive() const { return useSharedActionContent; }
    sharedActionContent* getSharedActionContent() const;
    bool getSetPlayerAsFirstCharacter() const { return setPlayerAsFirstCharacter; }
    bool getSetAIAsFirstCharacterIfSignalOwner() const {
        return setAIAsFirstCharacterIfSignalOwner;
    }
    float getMaxDistanceToUseSharedActionZone() const { return maxDistanceToUseSharedActionZone; }
};
