/*
 * Runs one of several configured sphere searches and passes a remote event to the tables it meets.
 * A call first turns the name into an index that is kept between calls, then copies that entry's
 * event name and values into a settings record. The colliders in the sphere are then filtered by
 * the ignore lists, and each remaining object with a remoteEventSystem goes to
 * remoteEventActivator::callEventsOnSystem.
 */
#include "src/core/events/remoteEventSearcher.h"

#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "src/core/events/remoteEventSystem.h"

void remoteEventSearcher::activateRemoteEventSearcher(const std::string& searcherName) {
    // Returning before the lookup means a call made while switched off does not change which
    // search was used last.
    if (!remoteEventsEnabled) return;
    // The last entry of that name wins; no match keeps the index used last.
    for (std::size_t i = 0; i < remoteEventSearcherInfoList.size(); ++i)
        if (remoteEventSearcherInfoList[i].Name == searcherName)
            currentRemoteEventSearcherInfoIndex = static_cast<int>(i);
    if (remoteEventSearcherInfoList.empty()) return;
    // The index outlives the call, so a list shortened since then can leave it past the end: index
    // 3 with 2 entries left stops here.
    if (currentRemoteEventSearcherInfoIndex >= static_cast<int>(remoteEventSearcherInfoList.size()))
        return;

    const remoteEventSearcherInfo& search =
        remoteEventSearcherInfoList[static_cast<std::size_t>(currentRemoteEventSearcherInfoIndex)];
    // The index has already moved to this entry, so a later call with an unknown name lands on the
    // same disabled search and also does nothing.
    if (!search.remoteEventEnabled) return;
    // The fallback to the own transform is stored, so later searches keep using it until another
    // centre is assigned.
    if (!mainTransformCenter) mainTransformCenter = &transform();

    remoteEventActivator::removeEventInfo settings;
    settings.remoteEventToCall = search.remoteEventToCall;
    settings.useAmount = search.useAmount;
    settings.amountValue = search.amountValue;
    settings.useBool = search.useBool;
    settings.boolValue = search.boolValue;
    settings.useGameObject = search.useGameObject;
    settings.gameObjectToUse = search.gameObjectToUse;
    settings.useTransform = search.useTransform;
    settings.transformToUse = search.transformToUse;

    // An object with several colliders in the sphere is called once per collider.
    const std::vector<engine::Collider*> colliders = engine::Physics::overlapSphere(
        mainTransformCenter->position(), search.radiusToSearch, search.radiusLayer);
    for (engine::Collider* collider : colliders) {
        SceneObject& found = collider->sceneObject();
        // This flag governs both filters: while it is off, neither the object list nor the tag
        // list is looked at.
        if (search.ignoreCharacters) {
            const bool listed = std::any_of(
                search.characterObjectToIgnoreList.begin(),
                search.characterObjectToIgnoreList.end(),
                [&](const Ref<SceneObject>& ignored) { return ignored.get() == &found; });
            const bool tagged = std::find(search.tagsToIgnore.begin(), search.tagsToIgnore.end(),
                                          found.tag()) != search.tagsToIgnore.end();
            if (listed || tagged) continue;
        }
        remoteEventSystem* table = found.getComponent<remoteEventSystem>();
        if (!table) continue;
        remoteEventActivator::callEventsOnSystem(*table, settings, search.useRemoveEventInfoList,
                                                 search.useSameRemoteEventToCall,
                                                 search.mainRemoveEventInfoList, currentEventInfo);
    }
}
