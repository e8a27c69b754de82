// The runner's custom actions: the name index, starting by name or category (with conditions,
// chance, interrupt rules and the forced start), picking the definition, stopping by name.
#include <algorithm>
#include <cctype>
#include <random>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "src/actions/actionEntryAccess.h"
#include "src/character/controller/playerController.h"

namespace {

// Takes its argument by value and edits that copy, so the caller's string stays unchanged. The
// lambda goes through unsigned char because std::tolower is undefined for negative values, which a
// plain char may hold.
std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// An exact, case-sensitive match, unlike the name lookup, so interrupt lists must spell names and
// categories exactly. An empty list matches nothing.
bool contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// A uniform integer in [low, high].
int drawBetween(int low, int high) {
    // The generator is static, so it is seeded once and successive draws continue one sequence.
    // The distribution requires low <= high, and callers drawing an index must rule out an empty
    // list first.
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<int>(low, high)(generator);
}

}  // namespace

// Rebuilds the name index from the category lists. Each index item holds positions, not pointers,
// so it has to be rebuilt after entries are added, removed or reordered, or names will lead to the
// wrong entry. Passing true skips the log output and builds the same index.
void playerActionSystem::updateActionList(bool updatingListIngame) {
    customActionStateInfoDictionaryList.clear();
    for (size_t c = 0; c < customActionStateCategoryInfoList.size(); ++c) {
        const customActionStateCategoryInfo& category = customActionStateCategoryInfoList[c];
        if (!updatingListIngame) Debug::log("Category " + category.Name, this);
        for (size_t a = 0; a < category.actionStateInfoList.size(); ++a) {
            const customActionStateInfo& action = category.actionStateInfoList[a];
            customActionStateInfoDictionaryList.push_back(
                {action.Name, static_cast<int>(c), static_cast<int>(a)});
            if (!updatingListIngame) Debug::log("Action " + action.Name, this);
        }
        if (!updatingListIngame) Debug::log("", this);
    }
    if (!updatingListIngame)
        Debug::log("Custom Action List Updated with a total of " +
                       std::to_string(customActionStateInfoDictionaryList.size()) +
                       " actions configured",
                   this);
}

// Expects actionName already in lower case, because just the stored names are lowered here; "Jump"
// would not find an entry called "Jump", while "jump" would. The first match wins when names
// repeat. Without a match the two outputs keep their old values, so callers must preset them.
void playerActionSystem::getCustomActionByName(const std::string& actionName, int& categoryIndex,
                                               int& actionIndex) const {
    for (const customActionStateInfoDictionary& item : customActionStateInfoDictionaryList) {
        if (lowerCase(item.Name) != actionName) continue;
        categoryIndex = item.categoryIndex;
        actionIndex = item.actionIndex;
        return;
    }
}

namespace {

// Turns a name in any letter case into its entry, or null. The result points into the category's
// vector, so it must not be kept past a change to that list.
playerActionSystem::customActionStateInfo* lookUp(playerActionSystem& runner,
                                                  const std::string& actionName, int& category,
                                                  int& action) {
    // Presetting both to -1 is what makes a failed search detectable, since the search leaves its
    // outputs alone when nothing matches.
    category = action = -1;
    runner.getCustomActionByName(lowerCase(actionName), category, action);
    // The index may be older than the category lists, so both positions are checked against the
    // current sizes before use.
    if (category < 0 || action < 0 ||
        category >= static_cast<int>(runner.customActionStateCategoryInfoList.size()))
        return nullptr;
    auto& list =
        runner.customActionStateCategoryInfoList[static_cast<size_t>(category)].actionStateInfoList;
    if (action >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(action)];
}

// Each test counts just when its check flag is on, and then the controller's state must equal the
// wanted value, which may also be false. Without a controller the conditions count as met.
bool conditionsHold(const playerActionSystem::customActionStateInfo& entry,
                    const playerController* controller) {
    if (!controller) return true;
    if (entry.checkLockedCameraState && controller->lockedCameraActive != entry.lockedCameraState)
        return false;
    if (entry.checkAimingState && controller->isPlayerAiming() != entry.aimingState) return false;
    return true;
}

}  // namespace

// Runs the refusals first (runner disabled or paused, name, enabled state, category ID, camera and
// aiming conditions, chance), then settles interrupting, and last hands the indices to
// checkCustomActionToActivate, which picks the definition and starts it.
void playerActionSystem::activateCustomAction(const std::string& actionName) {
    if (!customActionStatesEnabled || activateCustomActionsPaused) return;
    log("check action to play " + actionName);
    int categoryIndex = -1, actionIndex = -1;
    customActionStateInfo* entry = lookUp(*this, actionName, categoryIndex, actionIndex);
    if (!entry) {
        log("action not found for " + actionName);
        return;
    }
    if (!entry->stateEnabled) {
        log("action not enabled for " + actionName);
        return;
    }
    const playerController* controller = mainPlayerController.get();
    const bool conditions = conditionsHold(*entry, controller);
    // An ID of 0 or below means no restriction. Above 0, the entry must use the ID list, and then
    // either hold the current ID or be open to any ID. The any-ID flag alone is not enough: with
    // the list switched off the entry is refused first.
    if (currentCustomActionCategoryID > 0) {
        if (!entry->useCustomActionCategoryIDInfoList) {
            log("no custom action category id configured for " + entry->Name);
            log("action can not be activated " + actionName);
            return;
        }
        const bool idFound = std::any_of(entry->customActionCategoryIDInfoList.begin(),
                                         entry->customActionCategoryIDInfoList.end(),
                                         [&](const customActionCategoryIDInfo& i) {
                                             return i.categoryID == currentCustomActionCategoryID;
                                         });
        if (!entry->canBeUsedOnAnyCustomActionCategoryID && !idFound) {
            Debug::log("custom action category is " +
                           std::to_string(currentCustomActionCategoryID) +
                           " action not found for " + entry->Name,
                       this);
            log("action can not be activated " + actionName);
            return;
        }
    }
    if (!conditions) {
        log("action can not be activated " + actionName);
        return;
    }
    // From here the entry's settings are written onto its main definition. They stay there after
    // this start, because nothing here restores the earlier values.
    actionSystem* definition = entry->mainActionSystem.get();
    if (definition) definition->categoryName = entry->categoryName;
    currentActionCategoryActive = entry->categoryName;
    if (entry->useProbabilityToActivateAction) {
        if (definition) {
            definition->useProbabilityToActivateAction = true;
            definition->probablityToActivateAction = entry->probablityToActivateAction;
        }
        // The chance is a fraction from 0 to 1 compared with a draw from 0 to 99. At 1 the test is
        // 100 < draw, which cannot hold, so the action goes on; at 0.25 a draw of 60 gives 25 < 60
        // and the start is dropped.
        if (100 * entry->probablityToActivateAction < static_cast<float>(drawBetween(0, 99)))
            return;
    }
    if (definition) {
        // These blocks copy a setting just when the entry switches it on. An entry with the flag
        // off leaves whatever the definition already holds, so the definition's own configuration
        // stays in force.
        if (entry->useEventOnInterruptedAction) {
            definition->useEventOnInterruptedAction = true;
            definition->eventOnInterruptedAction = entry->eventOnInterruptedAction;
        }
        if (entry->canInterruptOtherActionActive) {
            definition->canInterruptOtherActionActive = true;
            definition->useCategoryToCheckInterrupt = entry->useCategoryToCheckInterrupt;
            // One of the two lists is copied, matching the kind of check chosen; the definition's
            // other list keeps its earlier content.
            if (entry->useCategoryToCheckInterrupt)
                definition->actionCategoryListToInterrupt = entry->actionCategoryListToInterrupt;
            else
                definition->actionListToInterrupt = entry->actionListToInterrupt;
            definition->eventOnInterrupOtherActionActive = entry->eventOnInterrupOtherActionActive;
        }
    }
    log("action can be played " + entry->Name + " " +
        (controller ? controller->name() : std::string()));

    // A definition that can be forced needs no match in the interrupt lists to get a forced start.
    const bool forced = definition && definition->canForceToPlayCustomAction;
    bool forcedStart = forced;
    actionSystem* current = currentActionSystem.get();
    // Looks for a running action that this entry may interrupt. A forced definition skips the
    // search, and with it the interrupt events, unless the entry also sets
    // canForceInterruptOtherActionActive.
    if ((!forced || entry->canForceInterruptOtherActionActive) &&
        entry->canInterruptOtherActionActive && actionActive && current) {
        // With the category check on, a category match comes first; if it fails, the running
        // action's name is still tried below. The category branch also fires the interrupted
        // definition's own event, whereas the name branch fires just the new entry's event.
        if (entry->useCategoryToCheckInterrupt &&
            contains(entry->actionCategoryListToInterrupt, current->categoryName)) {
            log("action " + entry->Name + " can force stop " + currentActionName + " by category " +
                current->categoryName);
            entry->eventOnInterrupOtherActionActive.invoke();
            if (current->useEventOnInterruptedAction) current->eventOnInterruptedAction.invoke();
            forcedStart = true;
        } else if (contains(entry->actionListToInterrupt, currentActionName)) {
            entry->eventOnInterrupOtherActionActive.invoke();
            forcedStart = true;
        }
    }
    if (forcedStart) {
        // The running action's input pause is released before the new one starts. The call with
        // false comes first, and the two flags are then set to record that state for the steps
        // that follow.
        if (actionActive) {
            checkIfPauseInputListDuringActionActive(false);
            pausePlayerActivated = false;
            pauseInputListChecked = true;
        }
        // Set for any forced start, even with no action running; forceActivateCustomAction sets
        // the same flag.
        waitingForNextPlayerInput = true;
    }
    // The definition has to be picked and activated before the animation call, which works on
    // whatever is current by then.
    checkCustomActionToActivate(categoryIndex, actionIndex);
    playCurrentAnimation();
}

// The flag is raised before the call so that the start already sees it. The checks in
// activateCustomAction still apply: a disabled entry or an unmet condition refuses the action here
// too.
void playerActionSystem::forceActivateCustomAction(const std::string& actionName) {
    waitingForNextPlayerInput = true;
    activateCustomAction(actionName);
}

// Picks among the entries whose own categoryName matches, whatever group they are stored in, and
// then starts the pick by name. The pick ignores the enabled state and the conditions, so the
// start can still be refused, and no second entry is tried.
void playerActionSystem::activateCustomActionByCategoryName(const std::string& categoryName) {
    const customActionStateInfo* candidate = nullptr;
    for (const customActionStateCategoryInfo& category : customActionStateCategoryInfoList)
        for (const customActionStateInfo& action : category.actionStateInfoList) {
            if (action.categoryName != categoryName) continue;
            // The first match is taken without a draw, and each later one replaces it on 49 of 100
            // values (51 to 99). With three matches the third wins 49% of the time, the second
            // 0.49 * 0.51, about 25%, and the first 0.51 * 0.51, about 26%. The order of the lists
            // therefore affects the odds.
            if (!candidate || drawBetween(0, 99) >= 51) candidate = &action;
        }
    if (candidate) activateCustomAction(candidate->Name);
}

// Chooses which definition of the entry to activate, from the current category ID, the random list
// and the character's state. It does not repeat the enabled, condition or chance checks, so
// callers have to make them first.
void playerActionSystem::checkCustomActionToActivate(int currentCategoryIndex,
                                                     int currentActionIndex) {
    if (currentCategoryIndex < 0 ||
        currentCategoryIndex >= static_cast<int>(customActionStateCategoryInfoList.size()))
        return;
    auto& list = customActionStateCategoryInfoList[static_cast<size_t>(currentCategoryIndex)]
                     .actionStateInfoList;
    if (currentActionIndex < 0 || currentActionIndex >= static_cast<int>(list.size())) return;
    customActionStateInfo& entry = list[static_cast<size_t>(currentActionIndex)];
    log("current custom action to check " + entry.Name);
    // Stays null when no ID is active, the entry ignores the ID list, or it is open to any ID; the
    // entry's own definitions are then used. Otherwise the first element with the current ID
    // supplies them.
    customActionCategoryIDInfo* element = nullptr;
    if (entry.useCustomActionCategoryIDInfoList && currentCustomActionCategoryID > 0 &&
        !entry.canBeUsedOnAnyCustomActionCategoryID)
        for (customActionCategoryIDInfo& e : entry.customActionCategoryIDInfoList)
            if (e.categoryID == currentCustomActionCategoryID) {
                element = &e;
                break;
            }
    SceneObject* self = character();
    actionSystem* candidate = nullptr;
    if (entry.useRandomActionSystemList) {
        std::vector<Ref<actionSystem>>& randomList =
            element ? element->randomActionSystemList : entry.randomActionSystemList;
        // Leaves before the name and active flag are set, so an empty list changes neither. It
        // also keeps the index arithmetic below valid, which needs at least one element.
        if (randomList.empty()) return;
        const int count = static_cast<int>(randomList.size());
        int index;
        // The fixed order applies to an entry that does not use the ID list, or to an any-ID entry
        // while an ID is active. A list taken from a matching ID element is drawn at random even
        // with followActionsOrder on.
        if (entry.followActionsOrder &&
            (!entry.useCustomActionCategoryIDInfoList ||
             (entry.canBeUsedOnAnyCustomActionCategoryID && currentCustomActionCategoryID > 0))) {
            // The clamp covers a stored position left beyond the end after the list has shrunk.
            // The next position wraps: with three definitions, successive starts use 0, 1, 2 and
            // then 0 again.
            index = std::clamp(entry.currentActionIndex, 0, count - 1);
            entry.currentActionIndex = index + 1 >= count ? 0 : index + 1;
        } else {
            index = drawBetween(0, count - 1);
        }
        candidate = randomList[static_cast<size_t>(index)].get();
    } else {
        log("Trigger Activate Custom Action function on action system " + entry.Name);
        const playerController* controller = mainPlayerController.get();
        // Without a controller the character counts as standing on the ground, so the air variant
        // is not chosen.
        const bool onGround = !controller || controller->isPlayerOnGround();
        if (entry.useActionOnCrouch && controller && controller->crouching && onGround)
            if (actionSystem* crouch = entry.mainActionSystemOnCrouch.get())
                crouch->activateCustomAction(self);
        // In the air this branch replaces the normal definition: it records the name and active
        // flag itself and returns before the candidate is chosen.
        if (entry.useActionOnAir && !onGround) {
            if (actionSystem* air = entry.mainActionSystemOnAir.get())
                air->activateCustomAction(self);
            currentCustomActionName = entry.Name;
            customActionActive = true;
            return;
        }
        candidate = element ? element->mainActionSystem.get() : entry.mainActionSystem.get();
    }
    // A reference that is not set is skipped, while the entry is still recorded below as the
    // current custom action.
    if (candidate) candidate->activateCustomAction(self);
    currentCustomActionName = entry.Name;
    customActionActive = true;
}

// Stops an action by name, whether it is running or waiting in the stored list. The entry must be
// enabled and its camera and aiming conditions must hold, as for a start; otherwise the call
// returns without doing anything.
void playerActionSystem::stopCustomAction(const std::string& actionName) {
    if (!customActionStatesEnabled) return;
    // Taken before any step below can change actionActive, so that the branches decide on the
    // state at the time of the call.
    const bool ran = actionActive;
    int categoryIndex = -1, actionIndex = -1;
    customActionStateInfo* entry = lookUp(*this, actionName, categoryIndex, actionIndex);
    if (!entry || !entry->stateEnabled) return;
    actionSystem* definition = entry->mainActionSystem.get();
    // Applies just while stopCustomActionIfCurrentlyActive has its flag up. The comparison is with
    // the entry's main definition, and with no current definition the check lets the call through.
    if (checkIfActionToStopIsCurrentlyActive && currentActionSystem &&
        currentActionSystem.get() != definition) {
        Debug::log(
            "trying to stop an action that is not currently playing, cancelling " + entry->Name,
            this);
        return;
    }
    if (!conditionsHold(*entry, mainPlayerController.get())) return;
    // Has to come before the emptiness test below, which decides which kind of stop this is.
    checkEmptyActionSystemListStored();
    const auto queued = [&] {
        return std::find_if(actionSystemListStoredToPlay.begin(),
                            actionSystemListStoredToPlay.end(),
                            [&](const Ref<actionSystem>& a) { return a.get() == definition; });
    };
    // Three cases follow. With an empty stored list, just a running action can be stopped. With a
    // filled list and a running action, the definition is also taken out of the list. With a
    // filled list and nothing running, the definition must be found in the list, or there is
    // nothing to stop.
    if (actionSystemListStoredToPlay.empty()) {
        if (!ran) return;
        checkCustomActionToActivate(categoryIndex, actionIndex);
    } else if (ran) {
        checkCustomActionToActivate(categoryIndex, actionIndex);
        // The list is searched after the call because activating a definition may change the list,
        // and an iterator obtained earlier could then be invalid.
        if (auto it = queued(); it != actionSystemListStoredToPlay.end())
            actionSystemListStoredToPlay.erase(it);
    } else {
        if (queued() == actionSystemListStoredToPlay.end()) return;
        // The waiting definition is made the current one first, so that the steps below, which
        // work on the runner's current action, apply to it.
        if (definition) setPlayerActionActive(definition);
        checkCustomActionToActivate(categoryIndex, actionIndex);
        if (auto it = queued(); it != actionSystemListStoredToPlay.end())
            actionSystemListStoredToPlay.erase(it);
    }
    // The order matters: the stop events read the current entry, so they run before the steps that
    // may destroy or remove the action.
    resumePlayer();
    checkIfEventOnStopAction();
    checkDestroyAction();
    checkRemoveAction();
}

// The restriction is passed through a member instead of an argument, so it must be lowered again
// afterwards, or later plain stops would be limited too. It also covers stops made by events
// during this call.
void playerActionSystem::stopCustomActionIfCurrentlyActive(const std::string& actionName) {
    checkIfActionToStopIsCurrentlyActive = true;
    stopCustomAction(actionName);
    checkIfActionToStopIsCurrentlyActive = false;
}

// An unknown name is ignored. A disabled entry is refused for starting, for stopping and for
// setting its transform, so disabling an action while it runs also blocks stopping it by name.
void playerActionSystem::enableOrDisableCustomActionByName(const std::string& actionName,
                                                           bool state) {
    int categoryIndex = -1, actionIndex = -1;
    if (customActionStateInfo* entry = lookUp(*this, actionName, categoryIndex, actionIndex))
        entry->stateEnabled = state;
}

// Chooses between the entry's and the ID element's definitions by the same rule as a start, so the
// transform reaches what a start under the current ID would use. Changing the ID later calls for
// setting it again. The crouch and air variants are not touched.
void playerActionSystem::setCustomActionTransform(const std::string& actionName,
                                                  Transform* newTransform) {
    int categoryIndex = -1, actionIndex = -1;
    customActionStateInfo* entry = lookUp(*this, actionName, categoryIndex, actionIndex);
    if (!entry || !entry->stateEnabled) return;
    customActionCategoryIDInfo* element = nullptr;
    if (entry->useCustomActionCategoryIDInfoList && currentCustomActionCategoryID >= 1 &&
        !entry->canBeUsedOnAnyCustomActionCategoryID)
        for (customActionCategoryIDInfo& e : entry->customActionCategoryIDInfoList)
            if (e.categoryID == currentCustomActionCategoryID) {
                element = &e;
                break;
            }
    if (!entry->useRandomActionSystemList) {
        actionSystem* target =
            element ? element->mainActionSystem.get() : entry->mainActionSystem.get();
        if (target) target->setCustomActionTransform(newTransform);
        return;
    }
    // A random list gets the transform on each definition that is set, because which one will play
    // is not known until the start.
    for (Ref<actionSystem>& a :
         element ? element->randomActionSystemList : entry->randomActionSystemList)
        if (a) a->setCustomActionTransform(newTransform);
}

// Returns whether the named category exists, not whether the action was added: an action that
// lands in "Others" also gives false. Just when "Others" is missing too is nothing added.
bool playerActionSystem::addNewActionFromEditor(actionSystem* newActionSystem,
                                                const std::string& categoryName,
                                                const std::string& actionName, bool updateList,
                                                const std::string& category) {
    auto it = std::find_if(
        customActionStateCategoryInfoList.begin(), customActionStateCategoryInfoList.end(),
        [&](const customActionStateCategoryInfo& c) { return c.Name == categoryName; });
    const bool found = it != customActionStateCategoryInfoList.end();
    if (!found)
        it = std::find_if(
            customActionStateCategoryInfoList.begin(), customActionStateCategoryInfoList.end(),
            [](const customActionStateCategoryInfo& c) { return c.Name == "Others"; });
    if (it == customActionStateCategoryInfoList.end()) return false;
    customActionStateInfo action;
    action.Name = actionName;
    action.categoryName = category;
    action.mainActionSystem = newActionSystem;
    // Adding may move the vector's storage, which invalidates pointers to its entries. The new
    // action cannot be found by name until the index is rebuilt, so a caller passing updateList as
    // false must do that later.
    it->actionStateInfoList.push_back(std::move(action));
    if (updateList) updateActionList(false);
    return found;
}

void playerActionSystem::checkActions() {
    int total = 0;
    for (const customActionStateCategoryInfo& category : customActionStateCategoryInfoList)
        for (const customActionStateInfo& action : category.actionStateInfoList) {
            ++total;
            // Each entry is compared with the whole set, so a name used twice is reported twice,
            // once per occurrence.
            if (checkDuplicated(action.Name) > 1) Debug::log(action.Name + " duplicated", this);
        }
    Debug::log("actions counter " + std::to_string(total), this);
}

// Counts the entry itself, so 1 means the name is unique. The comparison is case-sensitive: "Jump"
// and "jump" count as different here, although the lookup by name treats them as the same.
int playerActionSystem::checkDuplicated(const std::string& actionName) const {
    int count = 0;
    for (const customActionStateCategoryInfo& category : customActionStateCategoryInfoList)
        for (const customActionStateInfo& action : category.actionStateInfoList)
            if (action.Name == actionName) ++count;
    return count;
}
