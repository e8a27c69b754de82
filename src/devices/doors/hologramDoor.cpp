/*
 * Drives a door's holographic panel from trigger events, uses and the door's own state. `setUp`
 * collects the graphic parts with their starting colours in paired vectors, which the fade and
 * colour tasks later read by index. Entering and leaving set `inside`, and `update` turns that
 * into animation changes. Opening starts a fade and a delayed door toggle; the toggle task then
 * sets `openingDoor`, which lets `update` fade the panel back in after the door closes.
 * `hologramOccupied` and `changingColors` tell the tasks and the open request which effect is
 * under way.
 */
#include "src/devices/doors/hologramDoor.h"

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/animation/animationState.h"
#include "engine/audio/audioSource.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/text.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/devices/doors/doorSystem.h"

void hologramDoor::start() {
    setUp();
}

void hologramDoor::setUp() {
    // The vectors below are only appended to, so a second pass would list every part twice.
    if (setUpDone) return;
    setUpDone = true;
    // A door assigned directly takes precedence; `doorToOpen` is searched only when none is set.
    if (!doorManager && doorToOpen) doorManager = doorToOpen->getComponent<doorSystem>();
    for (const Ref<SceneObject>& hologram : holograms) {
        if (!hologram) continue;
        for (engine::RawImage* part : hologram->getComponentsInChildren<engine::RawImage>()) {
            // Part and colour are pushed together so that index i means the same part in both
            // vectors; the fades rely on it. The colour is taken before the locked tint below, so
            // the stored one is the unlocked look.
            hologramParts.push_back(part);
            originalRawImageColors.push_back(part->color);
        }
        if (auto* clips = hologram->getComponent<engine::Animation>())
            hologramsAnimations.push_back(clips);
    }
    for (const Ref<SceneObject>& ring : hologramCentralRing)
        if (ring)
            if (auto* clips = ring->getComponent<engine::Animation>())
                hologramsCentralRingAnimations.push_back(clips);
    for (const Ref<SceneObject>& hologram : holograms) {
        if (!hologram) continue;
        for (engine::Image* part : hologram->getComponentsInChildren<engine::Image>()) {
            otherHologramParts.push_back(part);
            originalImageColors.push_back(part->color);
        }
    }
    // A door that starts locked gets its look at once, without a colour task.
    doorSystem* door = doorManager.get();
    if (door && door->locked) {
        doorLocked = true;
        regularStateText = lockedText;
        for (const Ref<engine::RawImage>& part : hologramParts)
            if (part) part->color = lockedColor;
    } else {
        regularStateText = unlockedText;
    }
    setHologramText(regularStateText);

    if (!audioSource) audioSource = getComponent<AudioSource>();
    // Only values that are set are copied, so an audio element configured with its own clip keeps
    // it when the matching sound field is empty.
    auto wire = [&](Trelvik::Audio::AudioElement& element, const Ref<AudioClip>& clip) {
        if (audioSource) element.audioSource = audioSource;
        if (clip) element.clip = clip;
    };
    wire(enterAudioElement, enterSound);
    wire(exitAudioElement, exitSound);
    wire(lockedAudioElement, lockedSound);
    wire(openAudioElement, openSound);

    // Next to a door that starts open, the panel starts hidden.
    if (door && door->isDoorOpened()) setHologramTransparencyAtOnce(true);
}

void hologramDoor::update() {
    if (!inside) {
        // The idle clip is started again whenever it is found not playing, so it keeps going even
        // if it does not loop.
        for (const Ref<engine::Animation>& clips : hologramsAnimations)
            if (clips && !clips->isPlaying(hologramIdle)) clips->play(hologramIdle);
    } else if (!insidePlayed) {
        // `insidePlayed` limits this branch to one run per visit; otherwise the clips would be
        // restarted on every frame.
        for (const Ref<engine::Animation>& clips : hologramsAnimations)
            if (clips) clips->stop();
        for (const Ref<engine::Animation>& clips : hologramsCentralRingAnimations) {
            if (!clips) continue;
            // `exitingDoor` leaves this same state at speed -1, so forward playback has to be set
            // again.
            if (engine::AnimationState* state = clips->state(hologramInside)) state->speed = 1;
            clips->play(hologramInside);
        }
        insidePlayed = true;
    }
    doorSystem* door = doorManager.get();
    // The panel returns only after an opening it made itself. If someone is still inside when the
    // door closes, the condition stays pending and the fade starts once they leave.
    if (openingDoor && door && door->isDoorClosed() && !inside) {
        openingDoor = false;
        startChangeTransparencyCoroutine(false);
    }
}

// ---- characters at the panel ----

void hologramDoor::checkTriggerInfo(Collider& other, bool isEnter) {
    if (!checkIfTagCanOpen(other.sceneObject().tag())) return;
    if (isEnter)
        enteringDoor();
    else
        exitingDoor();
}

bool hologramDoor::checkIfTagCanOpen(const std::string& tagToCheck) const {
    return std::find(tagListToOpen.begin(), tagListToOpen.end(), tagToCheck) != tagListToOpen.end();
}

void hologramDoor::enteringDoor() {
    if (!doorLocked) setHologramText(openText);
    // Set before the early returns below, so the rings react to a visitor even when the door is
    // open, moving or locked.
    inside = true;
    doorSystem* door = doorManager.get();
    if (openingDoor || !door || door->doorState != doorSystem::doorCurrentState::closed ||
        door->doorIsMoving())
        return;
    // A locked door only answers with its sound; `openOnTrigger` does not get past it.
    if (doorLocked) {
        playSound(lockedAudioElement);
        return;
    }
    playSound(enterAudioElement);
    if (openOnTrigger) openCurrentDoor();
}

void hologramDoor::exitingDoor() {
    doorSystem* door = doorManager.get();
    // While the door has its open and close action disabled, leaving changes nothing: text,
    // `inside` and animations stay as they are.
    if (door && door->isDisableDoorOpenCloseActionActive()) return;
    setHologramText(regularStateText);
    inside = false;
    // If the character came and went before `update` ran, the inside clip never started and there
    // is nothing to run backward.
    if (insidePlayed) {
        // The rings run their inside clip backward from its end; the holograms restart idle.
        for (const Ref<engine::Animation>& clips : hologramsCentralRingAnimations) {
            if (!clips) continue;
            if (engine::AnimationState* state = clips->state(hologramInside)) {
                state->speed = -1;
                // Backward playback has to begin at the end; from time 0 there would be nothing
                // left to play.
                state->time = state->length();
            }
            clips->play(hologramInside);
        }
        for (const Ref<engine::Animation>& clips : hologramsAnimations) {
            if (!clips) continue;
            if (engine::AnimationState* state = clips->state(hologramIdle))
                state->time = state->length();
            clips->play(hologramIdle);
        }
        insidePlayed = false;
    }
    // The exit sound is left out while an opening made by the panel is still pending its fade
    // back.
    if (!openingDoor) playSound(exitAudioElement);
}

// ---- use ----

void hologramDoor::openCurrentDoor() {
    doorSystem* door = doorManager.get();
    // `hologramOccupied` refuses a use during a fade, so repeated presses do not restart the
    // effect. At the default `fadeHologramSpeed` of 4 that lasts about a quarter of a second.
    if (doorLocked || !door || door->doorState != doorSystem::doorCurrentState::closed ||
        door->doorIsMoving() || hologramOccupied)
        return;
    playSound(openAudioElement);
    // The fade, the sound and the event come at once; only the door itself waits for `openDelay`.
    startChangeTransparencyCoroutine(true);
    startOpenDoorCoroutine();
    if (useEventOnOpen) eventOnOpen.invoke();
}

void hologramDoor::openHologramDoorByExternalInput() {
    doorSystem* door = doorManager.get();
    if (!door) return;
    if (door->doorState == doorSystem::doorCurrentState::closed) {
        // `enteringDoor` opens the door only when `openOnTrigger` is set, so it is forced for this
        // one call and then put back. The lock still applies, because the request takes the normal
        // path.
        const bool previous = openOnTrigger;
        openOnTrigger = true;
        enteringDoor();
        openOnTrigger = previous;
    }
    if (door->doorState == doorSystem::doorCurrentState::opened) {
        // Leaving is played first, so the panel's text and animations are back to their resting
        // state before the door is told to close.
        exitingDoor();
        door->changeDoorsStateByButton();
    }
}

void hologramDoor::startOpenDoorCoroutine() {
    // Cancels an opening still waiting for its delay. The door call is a toggle, and two pending
    // ones would undo each other.
    stopOpenDoor();
    openDoorCoroutine = startTask(openDoorTask());
}

engine::Task hologramDoor::openDoorTask() {
    co_await engine::waitForSeconds(openDelay);
    // The door is fetched after the wait because it may have gone in the meantime.
    if (doorSystem* door = doorManager.get()) door->changeDoorsStateByButton();
    // From here `update` watches for the door to close again.
    openingDoor = true;
}

// ---- locked state ----

void hologramDoor::lockHologram() {
    doorLocked = true;
    // `exitingDoor` restores this text, so it has to change together with the lock flag.
    regularStateText = lockedText;
    setHologramText(regularStateText);
    startSetHologramColorsCoroutine(false);
}

void hologramDoor::unlockHologram() {
    doorLocked = false;
    regularStateText = unlockedText;
    setHologramText(regularStateText);
    startSetHologramColorsCoroutine(true);
}

// ---- texts, fades and colours ----

void hologramDoor::setHologramText(const std::string& newState) {
    for (const Ref<engine::Text>& text : hologramText)
        if (text) text->text = newState;
}

void hologramDoor::setHologramTransparencyAtOnce(bool state) {
    // An alpha of -1 hides the parts, and the first fade step clamps it back into range: -1 + 0.05
    // becomes 0, and the fade in continues from there.
    const float alpha = state ? -1.0f : 1.0f;
    for (const Ref<engine::RawImage>& part : hologramParts)
        if (part) part->color.a = alpha;
    for (const Ref<engine::Text>& text : hologramText)
        if (text) text->color.a = alpha;
    for (const Ref<engine::Image>& part : otherHologramParts)
        if (part) part->color.a = alpha;
}

void hologramDoor::startChangeTransparencyCoroutine(bool state) {
    stopChangeTransparency();
    // Both tasks write the same colours, so the colour change has to stop before the fade begins.
    // Stopped midway, it leaves `changingColors` true, which the new task uses.
    stopSetHologramColors();
    changeTransparencyCoroutine = startTask(changeTransparencyTask(state));
}

engine::Task hologramDoor::changeTransparencyTask(bool fadeOut) {
    // A colour change was cut off, so the raw images hold a mixed colour. They are put back to
    // their stored colours before the fade alters the alpha.
    if (changingColors) {
        for (std::size_t i = 0; i < hologramParts.size(); ++i)
            if (hologramParts[i]) hologramParts[i]->color = originalRawImageColors[i];
        changingColors = false;
    }
    hologramOccupied = true;
    const float direction = fadeOut ? -1.0f : 1.0f;
    float t = 0;
    do {
        const float dt = Time::deltaTime();
        t += dt * fadeHologramSpeed;
        const float change = dt * direction * 3;
        // Each part is capped at its own starting alpha: one that began at 0.4 never fades in
        // beyond 0.4. Texts have no stored alpha and are capped at 1.
        for (std::size_t i = 0; i < hologramParts.size(); ++i)
            if (engine::RawImage* part = hologramParts[i].get())
                part->color.a =
                    std::clamp(part->color.a + change, 0.0f, originalRawImageColors[i].a);
        for (const Ref<engine::Text>& text : hologramText)
            if (text) text->color.a = std::clamp(text->color.a + change, 0.0f, 1.0f);
        for (std::size_t i = 0; i < otherHologramParts.size(); ++i)
            if (engine::Image* part = otherHologramParts[i].get())
                part->color.a = std::clamp(part->color.a + change, 0.0f, originalImageColors[i].a);
        co_await engine::nextFrame();
    } while (t < 1);
    // Opening is accepted again from here.
    hologramOccupied = false;
}

void hologramDoor::startSetHologramColorsCoroutine(bool useRegularColor) {
    stopSetHologramColors();
    setHologramColorsCoroutine = startTask(setHologramColorsTask(useRegularColor));
}

engine::Task hologramDoor::setHologramColorsTask(bool useRegularColor) {
    float t = 0;
    changingColors = true;
    do {
        t += Time::deltaTime() * fadeHologramSpeed;
        // The blend starts from the colour already reached, with a growing weight. At speed 4 and
        // 0.05 second frames the weights are 0.2 and 0.4, so two steps cover 20% and then 52% of
        // the way.
        for (std::size_t i = 0; i < hologramParts.size(); ++i)
            if (engine::RawImage* part = hologramParts[i].get())
                part->color = Color::lerp(
                    part->color, useRegularColor ? originalRawImageColors[i] : lockedColor, t);
        // A fade may be running at the same time, and then the text alpha is left to it.
        if (!hologramOccupied)
            for (const Ref<engine::Text>& text : hologramText)
                if (text) text->color.a = std::clamp(text->color.a + t, 0.0f, 1.0f);
        for (std::size_t i = 0; i < otherHologramParts.size(); ++i)
            if (engine::Image* part = otherHologramParts[i].get())
                part->color = Color::lerp(
                    part->color, useRegularColor ? originalImageColors[i] : lockedColor, t);
        co_await engine::nextFrame();
    } while (t < 1);
    changingColors = false;
}

void hologramDoor::stopChangeTransparency() {
    stopTask(changeTransparencyCoroutine);
}

void hologramDoor::stopSetHologramColors() {
    stopTask(setHologramColorsCoroutine);
}

void hologramDoor::stopOpenDoor() {
    stopTask(openDoorCoroutine);
}

void hologramDoor::playSound(Trelvik::Audio::AudioElement& element) {
    // An element without a clip stays silent, so every sound is optional.
    if (element.clip) Trelvik::Audio::AudioPlayer::PlayOneShot(&element, &sceneObject(), 1);
}

const engine::MessageTable* hologramDoor::messageTable() const {
    using self = hologramDoor;
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("activateDevice", &self::activateDevice)
            .add("openCurrentDoor", &self::openCurrentDoor)
            .add("openHologramDoorByExternalInput", &self::openHologramDoorByExternalInput)
            .add("lockHologram", &self::lockHologram)
            .add("unlockHologram", &self::unlockHologram);
    return &table;
}
