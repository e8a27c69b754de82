// An area of a level with its own gravity (regular, zero or along a custom direction) and
// optionally another gravity for whatever leaves it. The area is a prism: a polygon of room
// points in the horizontal plane between a lowest and a highest marker. Entering and leaving
// objects arrive through checkObjectToAdd and checkObjectToRemove, bound in scene data to the
// callbacks of whatever detects them; characters get the gravity through their gravity
// component, loose rigid bodies through custom object gravity or the engine's own.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/physics/physicsTypes.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

class zeroGravityRoomSystem : public engine::Behaviour {
  public:
    struct objectInfo {
        Ref<Transform> objectTransform;
        bool isInside = false;
    };

    // ---- Settings ----
    bool roomHasRegularGravity = false;
    // With both flags false the room has custom gravity.
    bool roomHasZeroGravity = false;
    // Its up is the custom gravity direction at the first frame.
    Ref<Transform> gravityDirectionTransform;
    std::string explanation =
        "The Gravity Direction will use the Up direction of the above Gravity Direction "
        "Transform object.";
    bool useNewGravityOutside = false;
    bool outsideHasZeroGravity = false;
    Ref<Transform> outsideGravityDirectionTransform;
    bool objectsAffectedByGravity = true;
    bool charactersAffectedByGravity = true;
    bool changeGravityForceForObjects = false;
    // In the sign convention of a character's gravity force (an object's is its negation).
    float newGravityForceForObjects = 0;
    bool changeGravityForceForCharacters = false;
    float newGravityForceForCharacters = 0;
    bool addForceToObjectsOnZeroGravityState = false;
    float forceAmountToObjectOnZeroGravity = 0;
    Ref<Transform> forceDirectionToObjectsOnZeroGravity;
    engine::ForceMode forceModeToObjectsOnZeroGravity = engine::ForceMode::Force;
    bool addInitialForceToObjectsOnZeroGravityState = false;
    float initialForceToObjectsOnZeroGravity = 0;
    float initialForceRadiusToObjectsOnZeroGravity = 0;
    Ref<Transform> initialForcePositionToObjectsOnZeroGravity;
    std::vector<std::string> nonAffectedObjectsTagList;
    std::vector<std::string> charactersTagList;
    // Only a character with this tag records the room in its gravity component.
    std::string playerTag;
    std::vector<Ref<Transform>> roomPointsList;
    std::vector<Vector2> roomPoints2DList;
    std::vector<Ref<SceneObject>> objectsInsideList;
    std::vector<Ref<SceneObject>> charactersInsideList;
    std::vector<Ref<SceneObject>> charactersInsideListAtStart;
    bool addObjectsInsideParent = false;
    Ref<Transform> objectsInsideParent;
    Ref<Transform> highestPointPoisition;
    Ref<Transform> lowestPointPosition;
    std::vector<objectInfo> objectInfoList;
    bool debugModeActive = false;
    bool debugModeListActive = false;
    bool showDebugPrint = false;
    bool useSounds = false;
    Ref<AudioSource> mainAudioSource;
    Ref<AudioClip> regularGravitySound;
    Trelvik::Audio::AudioElement regularGravityAudioElement;
    Ref<AudioClip> zeroGravitySound;
    Trelvik::Audio::AudioElement zeroGravityAudioElement;
    Ref<AudioClip> customGravitySound;
    Trelvik::Audio::AudioElement customGravityAudioElement;
    bool useSoundsOnCharacters = false;
    Ref<AudioClip> soundOnEntering;
    Trelvik::Audio::AudioElement onEnteringAudioElement;
    Ref<AudioClip> soundOnExiting;
    Trelvik::Audio::AudioElement onExitingAudioElement;

    // ---- Run-time state ----
    Vector3 currentGravityDirection;
    bool charactersInsideAtStartAdded = false;

    void start() override;
    void update() override;
    // First-frame set-up: the audio source and clips of the five sound elements, and the loose
    // physical objects under `parentToCheck` added to the objects inside.
    void InitializeAudioElements();
    void addChildsFromParent(Transform* parentToCheck);

    void checkObjectToAdd(SceneObject* newObject);
    void checkObjectToRemove(SceneObject* newObject);
    void addObjectToRoom(SceneObject* objectToAdd) { checkObjectToAdd(objectToAdd); }
    // Every free rigid body with a collider on the parent and below it.
    void addObjectsToRoom(Transform* parentToCheck);
    // Applies the room's gravity to one object.
    void setObjectInsideState(SceneObject* newObject);
    void removeObjectFromRoom(SceneObject* newObject);
    bool objectInsideRoom(SceneObject* objectToCheck) const;
    // The even-odd rule over the room's polygon, for a point given as (x, z).
    bool ContainsPoint(Vector2 currentPosition) const;
    // Strictly between the lowest and the highest marker.
    bool checkInsideFarthestPosition(Vector3 currentPosition) const;
    // Some ancestor of the object (never the object itself) has a tag of the list.
    static bool FindParentWithTag(SceneObject* childObject,
                                  const std::vector<std::string>& tagList);

    void setRegularGravityStateOnRoom();
    void setZeroGravityStateOnRoom();
    void setCustomGravityStateOnRoom();
    void setCustomGravityStateOnRoom(Transform* newGravityDirectionTransform);
    void setOriginalGravityDirectionStateOnRoom();
    void updateObjectsAndCharactersGravityInsideRoom();
    void setCharactersGravityStateOnRoom(bool hasRegularGravity, bool hasZeroGravity);
    void setNewGravityForceValueForObjectsInsideRoom(float newGravityForceValue) {
        setGravityForceValueForObjectsInsideRoom(false, newGravityForceValue);
    }
    void setOriginalGravityForceValueForObjectsInsideRoom() {
        setGravityForceValueForObjectsInsideRoom(true, 0);
    }
    void setGravityForceValueForObjectsInsideRoom(bool setOriginal, float newValue);
    void addForceToObjectsOnZeroGravity();
    void addExplosionForceToObjectsOnZeroGravity();
    void playSound(Trelvik::Audio::AudioElement& sound);

  private:
    static bool hasTag(const SceneObject& object, const std::vector<std::string>& tags);
    bool isInsidePrism(Vector3 position) const;
    // The room's gravity for one character, by the given state.
    void applyGravityToCharacter(SceneObject& character, bool hasRegularGravity,
                                 bool hasZeroGravity, Vector3 direction);
    void warnEmptyEntry() const;
};
