/*
 * Puts touch buttons on the level's layout and decides every late update which of them show. Each
 * button is stored with a condition, a function that reads the live state of the examine, puzzle
 * or remote control part. addPlayerUseTouchButtons creates the PlayerUseTouchButtons component and
 * then passes its buttons through addUseTouchButton, which looks that component up, so buttons can
 * be added only after it exists. The conditions are polled, so no part has to report when its use
 * begins or ends.
 */
#include "content/player/playerUseTouchButtons.h"

#include "content/player/playerDevices.h"
#include "content/player/playerRemoteControl.h"
#include "content/scenes/demoTouchLayout.h"
#include "content/scenes/levelActions.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/character/playerComponentsManager.h"
#include "src/devices/examine/examineObjectSystem.h"
#include "src/devices/examine/examineObjectSystemPlayerManagement.h"
#include "src/devices/puzzles/puzzleSystem.h"
#include "src/devices/puzzles/puzzleSystemPlayerManagement.h"
#include "src/input/touch/touchButtonListener.h"
#include "src/powers/remoteControl/objectToOverrideSystem.h"
#include "src/powers/remoteControl/overrideElementControlSystem.h"
#include "src/ui/pause/menuPause.h"

namespace content {
namespace {

using engine::Ref;
using engine::SceneObject;

// Whether the level holds something that may be taken control of now; looked for twice a
// second at most, as it stands still for long.
class ControllableInLevel {
  public:
    bool operator()() {
        // Counts calls, not time: the first call searches and sets 30, the next 30 return the
        // stored answer, and the one after searches again. A change in the level can therefore
        // show up to 30 calls late.
        if (framesLeft-- > 0) return found;
        framesLeft = 30;
        found = false;
        for (objectToOverrideSystem* thing : engine::findObjectsOfType<objectToOverrideSystem>())
            found = found || thing->canBeOverridenActive();
        return found;
    }

  private:
    int framesLeft = 0;
    bool found = false;
};

}  // namespace

void PlayerUseTouchButtons::lateUpdate() {
    // Behind the pause menu and the death screen no use is possible: a button left on the
    // screen there would cover the menu's own buttons.
    const menuPause* hub = sceneObject().getComponent<menuPause>();
    // A player without a menuPause counts as uncovered, so the conditions alone decide.
    const bool covered = hub && (hub->gamePaused || hub->dead);
    for (Entry& entry : entries) {
        SceneObject* button = entry.button.get();
        if (!button) continue;
        // While covered, the conditions are not called at all; an entry with an empty function
        // stays hidden.
        const bool shown = !covered && entry.inUse && entry.inUse();
        if (button->activeSelf() != shown) button->setActive(shown);
    }
}

void addUseTouchButton(SceneObject& player, const char* panel, const char* name, const char* group,
                       const char* action, std::function<bool()> inUse) {
    auto* shower = player.getComponent<PlayerUseTouchButtons>();
    // The action is checked before the layout is touched, so a missing action leaves no unbound
    // button behind.
    if (!shower || !levelAction(group, action)) return;
    const TouchButtonSlot slot = addLevelTouchButton(panel, name);
    if (!slot.button) return;
    bindLevelTouchButton(group, action, slot);
    shower->entries.push_back({&slot.button->sceneObject(), std::move(inUse)});
    // Sets the new button's visibility at once instead of leaving it as created until the next
    // late update.
    shower->lateUpdate();
}

void addPlayerUseTouchButtons(SceneObject& player) {
    auto* registry = player.getComponent<playerComponentsManager>();
    if (!registry) return;
    player.addComponent<PlayerUseTouchButtons>();
    const auto add = [&player](const char* panel, const char* name, const char* group,
                               const char* action, std::function<bool()> inUse) {
        addUseTouchButton(player, panel, name, group, action, std::move(inUse));
    };

    Ref<examineObjectSystemPlayerManagement> examine(
        registry->getExamineObjectSystemPlayerManagement());
    const auto examining = [examine] { return examine && examine->examiningObject; };
    const auto zooming = [examine] {
        // An examine under way whose current object is gone yields null here, which hides both
        // zoom buttons.
        const examineObjectSystem* object =
            examine && examine->examiningObject ? examine->currentExanimeObject.get() : nullptr;
        return object && object->zoomCanBeUsed;
    };
    add("Examine", "Zoom In Button", kExamineGroup, kExamineZoomInAction, zooming);
    add("Examine", "Zoom Out Button", kExamineGroup, kExamineZoomOutAction, zooming);
    add("Examine", "Reset View Button", kExamineGroup, kExamineResetAction, examining);
    add("Examine", "Cancel Button", kExamineGroup, kExamineCancelAction, examining);

    Ref<puzzleSystemPlayerManagement> puzzle(registry->getPuzzleSystemPlayerManagement());
    add("Puzzle", "Reset Puzzle Button", kPuzzleGroup, kPuzzleResetAction, [puzzle] {
        const puzzleSystem* played =
            puzzle && puzzle->usingPuzzle ? puzzle->currentPuzzleSystem.get() : nullptr;
        return played && played->canResetObjectsWhileUsing;
    });

    Ref<overrideElementControlSystem> remote(registry->getOverrideElementControlSystem());
    // The lambda is mutable because the search keeps its countdown inside it; while something is
    // being controlled, the search is skipped and the countdown stands still.
    add("Remote Control", "Control Button", kRemoteControlGroup, kRemoteControlAction,
        [remote, controllable = ControllableInLevel()]() mutable {
            return remote && (remote->isUsingOverride() || controllable());
        });
}

}  // namespace content
