// A quick travel station in the level: the player activates it by walking into it, it then
// shows its beacon icon on the map, and from the full map the player can travel to any
// activated station. The station's object also carries the `mapObjectInformation` of its
// beacon. Activation is not saved.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/physics/layerMask.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

class mapCreator;
class mapObjectInformation;
class setGravity;
namespace engine {
class Animation;
struct RaycastHit;
}  // namespace engine

class quickTravelStationSystem : public engine::Behaviour {
  public:
    // The landing point and facing of the traveller.
    Ref<Transform> quickTravelTransform;
    LayerMask layer;
    float maxDistanceToCheck = 4;
    std::string animationName;
    Ref<AudioClip> enterAudioSound;
    Trelvik::Audio::AudioElement enterAudioElement;
    bool activateAtStart = false;
    bool setGravityDirection = false;
    Ref<setGravity> setGravityManager;
    std::string mainMapCreatorManagerName = "Map Creator";
    bool callEventOnTeleport = false;
    Event<> eventOnTeleport;
    bool callEventOnEveryTeleport = false;

    bool stationActivated = false;
    bool eventCalled = false;
    Ref<AudioSource> audioSource;
    Ref<engine::Animation> stationAnimation;
    Ref<mapObjectInformation> mapObjectInformationManager;
    Ref<mapCreator> mapCreatorManager;

    void InitializeAudioElements();
    void activateStation();
    // Puts the traveller on the landing point, facing its way, and shows the station's building.
    void travelToThisStation(Transform* traveller);
    mapCreator* checkGetMapCreatorManager();

    void start() override;
    void onTriggerEnter(Collider& col) override;
};
