/*
 * Handles a named message by picking one configuration entry and applying it to the characters
 * found through their playerActionSystem components. The message table exposes the handler by
 * name. The handler stores the chosen index in the component, runs each runner's character through
 * the filters, then starts the action and raises the remote events as the entry asks. A character
 * that fails a filter is passed over and the loop goes on with the next one.
 */
#include "src/actions/activateActionOnCharactersOnScene.h"

#include <algorithm>

#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/actions/playerActionSystem.h"
#include "src/core/events/remoteEventSystem.h"

const engine::MessageTable* activateActionOnCharactersOnScene::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("activateActionOnCharacters",
                 &activateActionOnCharactersOnScene::activateActionOnCharacters);
    return &table;
}

void activateActionOnCharactersOnScene::activateActionOnCharacters(const std::string& actionName) {
    if (!activateActionEnabled || characterActionInfoList.empty()) return;
    // With duplicate names the last match wins, as the loop has no break. A name without a match
    // keeps the index already stored.
    for (size_t i = 0; i < characterActionInfoList.size(); ++i)
        if (characterActionInfoList[i].Name == actionName)
            currentCharacterActionInfoIndex = static_cast<int>(i);
    // Keeps a stored index inside the list: with 3 entries, 7 becomes 2 and -4 becomes 0.
    currentCharacterActionInfoIndex = std::clamp(
        currentCharacterActionInfoIndex, 0, static_cast<int>(characterActionInfoList.size()) - 1);
    const characterActionInfo& info =
        characterActionInfoList[static_cast<size_t>(currentCharacterActionInfoIndex)];
    for (playerActionSystem* runner : engine::findObjectsOfType<playerActionSystem>()) {
        Transform* characterTransform =
            runner->playerTransform.get() ? runner->playerTransform.get() : &runner->transform();
        SceneObject& character = characterTransform->sceneObject();
        if (info.ignoreCharacters) {
            const bool listed = std::any_of(
                info.characterObjectToIgnoreList.begin(), info.characterObjectToIgnoreList.end(),
                [&](const Ref<SceneObject>& o) { return o.get() == &character; });
            if (listed) continue;
            if (std::find(info.tagsToIgnore.begin(), info.tagsToIgnore.end(), character.tag()) !=
                info.tagsToIgnore.end())
                continue;
            // Each layer is one bit: layer 3 gives 1 << 3 = 8, so the character is skipped when
            // the mask holds 8.
            if (info.ignoreCharacterByLayer &&
                (info.layerToIgnore.value & (1 << character.layer())) != 0)
                continue;
        }
        // Applies whether or not ignoreCharacters is set; without a playerTransform no distance is
        // tested.
        if (info.useMaxDistance && playerTransform &&
            Vector3::distance(characterTransform->position(), playerTransform->position()) >
                info.maxDistance)
            continue;
        if (info.activateAction) runner->activateCustomAction(info.Name);
        if (info.useRemoteEvents)
            if (remoteEventSystem* remote = runner->mainRemoteEventSystem.get())
                for (const std::string& name : info.remoteEventNameList)
                    remote->callRemoteEvent(name);
    }
}
