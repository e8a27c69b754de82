// The zone search of a shared action request: the nearest qualifying zone, its role rules and
// its character tests.
#include <cmath>
#include <limits>

#include "engine/core/debug.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/actions/actionSystem.h"
#include "src/actions/sharedActionContent.h"
#include "src/actions/sharedActionSystem.h"
#include "src/actions/sharedActionZone.h"
#include "src/actions/sharedActionZoneManager.h"
#include "src/core/utils/QRN_Utils.h"

namespace {

// The character passes when it is within the distance of, and within the angle from, its half.
bool characterFits(const SceneObject* character, const actionSystem* half, bool useDistance,
                   float maxDistance, bool useAngle, float maxAngle) {
    // With a character or half missing there is nothing to measure, so the result is a pass only
    // if neither test was requested.
    if (!character || !half) return !useDistance && !useAngle;
    const Transform& c = character->transform();
    const Transform& h = half->transform();
    if (useDistance) return Vector3::distance(c.position(), h.position()) <= maxDistance;
    // The absolute value treats turns to either side alike: with a limit of 30, both -20 and 20
    // pass, and so does exactly 30.
    if (useAngle)
        return std::fabs(Vector3::signedAngle(c.forward(), h.forward(), c.up())) <= maxAngle;
    return true;
}

}  // namespace

// Returns true only when a zone passed every test and its content, object and roles have been
// written to the request state. On false those fields keep their earlier values, though the cached
// manager and the current zone may have changed.
bool sharedActionSystem::checkForSharedActioSystemZone() {
    sharedActionZoneManager* manager = currentSharedActionZoneManager.get();
    if (!manager) {
        // The scene is searched only while no manager is held; the one found is cached for later
        // requests.
        manager = engine::findObjectOfType<sharedActionZoneManager>();
        if (!manager) return false;
        currentSharedActionZoneManager = manager;
        currentSharedActionZoneManagerFound = true;
    }
    if (!manager->sharedActionZonesEnabled) return false;
    // Guards the indexing below: -1 means no request, and casting it to size_t would give a huge
    // index.
    if (currentActionInfo < 0 ||
        currentActionInfo >= static_cast<int>(sharedActionSystemInfoList.size()))
        return false;
    sharedActionSystemInfo& entry =
        sharedActionSystemInfoList[static_cast<size_t>(currentActionInfo)];
    // Distances are measured from the owner, falling back to this component's own object if no
    // character is assigned.
    SceneObject* owner = characterTransform.get() ? characterTransform.get() : &sceneObject();
    SceneObject* partner = currentExternalCharacter.get();

    sharedActionZone* chosen = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const Ref<sharedActionZone>& ref : manager->sharedActionZoneList) {
        sharedActionZone* zone = ref.get();
        if (!zone || !zone->sharedActionZoneEnabled) continue;
        // The two name filters are independent. With both enabled, a zone's action name must equal
        // the entry's name and also appear in its list.
        if (entry.sharedActionNamesMustMatch && zone->sharedActionName != entry.Name) continue;
        if (entry.useSharedActionNameListToCheck &&
            std::find(entry.sharedActionNameListToCheck.begin(),
                      entry.sharedActionNameListToCheck.end(),
                      zone->sharedActionName) == entry.sharedActionNameListToCheck.end())
            continue;
        const Vector3 d = zone->transform().position() - owner->transform().position();
        const float distance = d.magnitude();
        if (distance < zone->maxDistanceToUseSharedActionZone) {
            // Starting from infinity lets the first zone in range be taken. With distances 4 and
            // then 2.5, the second replaces the first; an equal distance does not.
            if (distance < best) {
                chosen = zone;
                best = distance;
            }
        } else if (zone->useMaxDistanceXZToUseSharedActionZone &&
                   std::fabs(d.x) <= zone->maxDistanceXToUseSharedActionZone &&
                   std::fabs(d.z) <= zone->maxDistanceZToUseSharedActionZone) {
            // Reached by a zone outside its radius but inside its X and Z limits, with height
            // ignored. For a radius of 2 and limits of 5 and 1, an offset of (4, 0, 0.5) is about
            // 4.03 away yet qualifies.
            chosen = zone;
            best = distance;
        }
    }
    if (!chosen) {
        log("shared action zone found but conditions not achieved, cancelling");
        return false;
    }
    // Recorded before the content and character tests, so a set zone does not by itself mean the
    // zone was used.
    currentZone = chosen;
    if (!chosen->useSharedActionContent) return false;
    chosen->storeInitialPosition();
    sharedActionContent* content = chosen->getSharedActionContent();
    if (!content) return false;

    const bool ownerIsPlayer = QRN_Utils::findMainPlayerOnScene() == owner;
    // If both stay false, the partner takes the first role and the owner the second. When the
    // player is to be first, an owner who is the player leads; an AI owner leaves the lead to the
    // partner.
    bool ownerFirst = false, playerFirst = false;
    if (chosen->setPlayerAsFirstCharacter) {
        if (!chosen->setAIAsFirstCharacterIfSignalOwner) {
            ownerFirst = ownerIsPlayer;
            playerFirst = true;
        } else {
            // The owner stays second in this case, so the player is marked first only when the
            // owner is not the player.
            playerFirst = !ownerIsPlayer;
        }
    }
    SceneObject* first = ownerFirst ? owner : partner;
    SceneObject* second = ownerFirst ? partner : owner;

    const bool firstFits = characterFits(first, content->firstCharacterActionSystem.get(),
                                         chosen->useMinDistanceToActivateActionFirstCharacter,
                                         chosen->minDistanceToActivateActionFirstCharacter,
                                         chosen->useMinAngleToActivateActionFirstCharacter,
                                         chosen->minAngleToActivateActionFirstCharacter);
    // Compares the content's forward with the line between the characters, pointing towards the
    // one whose position is adjusted. If both adjust flags are set, the second overwrites the
    // direction.
    if (chosen->useMinAngleToActivateActionOnCharactersDirection && first && second) {
        Vector3 direction;
        if (content->adjustPositionToFirstCharacter)
            direction = first->transform().position() - second->transform().position();
        if (content->adjustPositionToSecondCharacter)
            direction = second->transform().position() - first->transform().position();
        if (Vector3::angle(content->transform().forward(), direction.normalized()) >
            chosen->minAngleToActivateActionOnCharactersDirection) {
            log("angle of characters out of range for zone, cancelling");
            return false;
        }
    }
    // The second character is measured only after the first has passed, each against its own half
    // of the content and its own limits.
    const bool secondFits =
        firstFits && characterFits(second, content->secondCharacterActionSystem.get(),
                                   chosen->useMinDistanceToActivateActionSecondCharacter,
                                   chosen->minDistanceToActivateActionSecondCharacter,
                                   chosen->useMinAngleToActivateActionSecondCharacter,
                                   chosen->minAngleToActivateActionSecondCharacter);
    if (!firstFits || !secondFits) {
        log("conditions for zone not achieved " + content->sceneObject().name());
        return false;
    }
    // From here on nothing can fail, so state is changed only now. The entry's own object is
    // hidden because the zone's content takes its place.
    if (SceneObject* own = entry.sharedActionGameObject.get()) own->setActive(false);
    currentSharedActionContent = content;
    sharedActionGameObject = &content->sceneObject();
    firstCharacterIsPlayer = playerFirst;
    setThisCharacterAsFirstCharacter = ownerFirst;
    firstCharacter = first;
    secondCharacter = second;
    // Done only on success, so a zone that failed its tests stays available; once switched off,
    // the search loop skips it.
    if (chosen->disableSharedActionZoneAfterUse) chosen->sharedActionZoneEnabled = false;
    return true;
}
