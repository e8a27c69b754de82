/*
 * Turns a level object into a travel point and moves a traveller to it. Activation, by the
 * player's touch or at start, plays the animation, creates the map icon and sets stationActivated,
 * which shuts out later touches. Travelling is a separate call that places the traveller, switches
 * the map's building and may change gravity and raise an event. start gathers the references that
 * both paths use.
 */
#include "src/progression/map/quickTravelStationSystem.h"

#include "engine/animation/animation.h"
#include "engine/audio/audioSource.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "src/character/gravity/setGravity.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/progression/map/mapCreator.h"
#include "src/progression/map/mapObjectInformation.h"

void quickTravelStationSystem::start() {
    if (!stationAnimation) stationAnimation = sceneObject().getComponent<engine::Animation>();
    InitializeAudioElements();
    // This lookup and the animation lookup above must come before activateStation, which skips the
    // icon or the animation when its reference is null.
    if (!mapObjectInformationManager)
        mapObjectInformationManager = sceneObject().getComponent<mapObjectInformation>();
    if (activateAtStart) activateStation();
    checkGetMapCreatorManager();
}

void quickTravelStationSystem::InitializeAudioElements() {
    if (!audioSource) audioSource = sceneObject().getComponent<AudioSource>();
    if (audioSource) {
        enterAudioElement.audioSource = audioSource;
        enterAudioElement.audioSourceAssigned = true;
    }
    if (enterAudioSound) enterAudioElement.clip = enterAudioSound;
}

// Tries the registered manager, then creates one by name, then searches the scene. Creation is
// skipped while quitting, so teardown does not spawn a new manager. The result can still be null.
mapCreator* quickTravelStationSystem::checkGetMapCreatorManager() {
    if (!mapCreatorManager) mapCreatorManager = mapCreator::Instance();
    if (!mapCreatorManager && !mapCreator::IsQuitting()) {
        QRN_Utils::instantiateMainManagerOnSceneWithTypeOnApplicationPlaying(
            mapCreator::getMainManagerName(), componentClass::of<mapCreator>(), true);
        mapCreatorManager = mapCreator::Instance();
    }
    if (!mapCreatorManager) mapCreatorManager = engine::findObjectOfType<mapCreator>();
    return mapCreatorManager.get();
}

void quickTravelStationSystem::onTriggerEnter(Collider& col) {
    if (stationActivated || col.sceneObject().tag() != "Player") return;
    Trelvik::Audio::AudioPlayer::PlayOneShot(&enterAudioElement, &sceneObject(), 1);
    activateStation();
}

void quickTravelStationSystem::activateStation() {
    if (engine::Animation* animation = stationAnimation.get())
        if (!animationName.empty()) {
            // Speed is put back to 1 so the clip runs forwards at its normal rate.
            if (engine::AnimationState* clip = animation->state(animationName)) clip->speed = 1;
            animation->play(animationName);
        }
    if (mapObjectInformation* info = mapObjectInformationManager.get()) info->createMapIconInfo();
    stationActivated = true;
}

void quickTravelStationSystem::travelToThisStation(Transform* traveller) {
    if (!traveller) return;
    // Without a landing point the station's own transform is used.
    Transform* landing = quickTravelTransform ? quickTravelTransform.get() : &transform();
    const Vector3 up = transform().up();
    engine::RaycastHit hit;
    // The ray follows the station's own down direction, so tilted stations work too. With up at
    // (0, 1, 0), a hit at height 10 places the traveller at 10.3; with no hit within
    // maxDistanceToCheck the landing position is used as it is.
    if (engine::Physics::raycast(landing->position(), -up, hit, maxDistanceToCheck, layer.value))
        traveller->setPosition(hit.point + up * 0.3f);
    else
        traveller->setPosition(landing->position());
    traveller->setRotation(landing->rotation());
    if (mapCreator* creator = mapCreatorManager.get()) {
        const int building =
            mapObjectInformationManager ? mapObjectInformationManager->buildingIndex : 0;
        creator->changeCurrentBuilding(building, &traveller->sceneObject());
    }
    if (setGravityDirection)
        if (setGravity* gravity = setGravityManager.get())
            if (auto* col = traveller->sceneObject().getComponent<Collider>())
                gravity->checkTriggerType(col, true);
    // eventCalled limits the event to the first teleport unless callEventOnEveryTeleport is set.
    if (callEventOnTeleport && (!eventCalled || callEventOnEveryTeleport)) {
        eventOnTeleport.invoke();
        eventCalled = true;
    }
}
