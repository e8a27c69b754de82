// What the grab component shows: the cursors, the key prompt, the weight panel, the candidate's
// outline, the held object's transparency, and the body-aim state while a throw charges.
#include <charconv>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/shader.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/camera/playerCamera.h"
#include "src/character/body/headTrack.h"
#include "src/character/controller/playerController.h"
#include "src/combat/grab/grabObjectProperties.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/grab/outlineObjectSystem.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/playerInputManager.h"

namespace {
// The shortest text that reads back as the same number ("5", "2.5").
std::string numberText(float value) {
    // The longest text this form yields for a float, such as "-1.17549435e-38", fits well inside
    // 32 characters, so the error code goes unchecked. The call writes no terminating zero, which
    // is why the string is cut at written.ptr.
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, written.ptr);
}

// Skips a null object and one already in the wanted state, so callers may repeat the same request
// every frame without another setActive call.
void showObject(const Ref<SceneObject>& object, bool state) {
    if (object && object->activeSelf() != state) object->setActive(state);
}
}  // namespace

void grabObjects::enableOrDisableGeneralCursor(bool state) {
    if (!useCursor || !cursor || cursor->activeSelf() == state) return;
    cursor->setActive(state);
}

void grabObjects::enableOrDisableGeneralCursorFromExternalComponent(bool state) {
    // The wish is stored before the checks in enableOrDisableGeneralCursor, so generalCursorActive
    // keeps it even when useCursor is off or no cursor is assigned.
    generalCursorActive = state;
    enableOrDisableGeneralCursor(state);
}

void grabObjects::enableOrDisableFoundObjectToGrabCursor(bool state) {
    showObject(foundObjectToGrabCursor, state);
}

void grabObjects::enableOrDisableIconButton(bool state) {
    if (!grabObjectIcon) return;
    showObject(grabObjectIcon, state);
    // Reached only with an icon assigned; without one the flag keeps its earlier value.
    grabObjectIconActive = state;
}

// Only false has an effect: it puts the cursor back at the centre of its parent. Passing true
// changes nothing.
void grabObjects::enableOrDisableGrabObjectCursor(bool state) {
    if (!state && cursorRectTransform) cursorRectTransform->setLocalPosition(Vector3::zero());
}

void grabObjects::setKeyText(bool state) {
    engine::Text* text = keyText.get();
    if (!text) return;
    playerInputManager* input = playerInput.get();
    if (input && input->isUsingTouchControls()) {
        showObject(touchButtonIcon, true);
        showObject(Ref<SceneObject>(&text->sceneObject()), false);
        return;
    }
    // With "[" and "]" as the extra texts and "E" as the bound key, true gives "[E]". Without an
    // input manager the key part is empty and the result is "[]". False clears the text but leaves
    // its object active.
    text->text = state ? extraTextStartActionKey +
                             (input ? input->getButtonKey(grabObjectActionName) : std::string()) +
                             extraTextEndActionKey
                       : std::string();
}

// The panel appears only for an object whose properties use weight and report more than zero.
// Every other case, a null object included, falls through to the two lines at the end that hide
// it.
void grabObjects::checkObjectWeight(SceneObject* objectToCheck) {
    if (!showCurrentObjectWeight) return;
    auto* properties =
        objectToCheck ? objectToCheck->getComponent<grabObjectProperties>() : nullptr;
    if (properties && properties->objectUsesWeight) {
        currentObjectWeight = properties->getObjectWeight();
        if (currentObjectWeight > 0) {
            showObject(weightPanel, true);
            if (engine::Text* text = currentObjectWeightText.get()) {
                text->text = numberText(currentObjectWeight) + "Kg";
                // The comparison is strict: with a strength of 50, an object of 50 still gets the
                // regular colour and one of 50.5 gets the too-heavy colour.
                text->color = strengthAmount < currentObjectWeight ? tooHeavyWeightTextColor
                                                                   : regularWeightTextColor;
            }
            weigthPanelActive = true;
            return;
        }
    } else if (properties) {
        // Reached when the object has properties but opts out of weight. With no properties at
        // all, the last stored weight stays.
        currentObjectWeight = 0;
    }
    showObject(weightPanel, false);
    weigthPanelActive = false;
}

void grabObjects::checkDisableWeightPanel() {
    // With infinite strength the panel is left as it is.
    if (useInfiniteStrength || !showCurrentObjectWeight) return;
    showObject(weightPanel, false);
    weigthPanelActive = false;
}

void grabObjects::checkIfSetNewShaderToObjectToGrabFound(SceneObject* objectToCheck) {
    if (!useObjectToGrabFoundShader || !objectToCheck) return;
    // This overwrites the only reference to the outlined object, even with null when the new one
    // has no outline component. Restore the previous candidate first through
    // checkIfSetOriginalShaderToPreviousObjectToGrabFound, or its outline can no longer be
    // switched off from here.
    currentOutlineObjectSystem = objectToCheck->getComponentInChildren<outlineObjectSystem>();
    if (outlineObjectSystem* outline = currentOutlineObjectSystem.get())
        outline->setOutlineState(true, objectToGrabFoundShader.get(), shaderOutlineWidth,
                                 shaderOutlineColor, playerControllerManager.get());
}

void grabObjects::checkIfSetOriginalShaderToPreviousObjectToGrabFound() {
    if (!useObjectToGrabFoundShader || !currentOutlineObjectSystem) {
        currentOutlineObjectSystem = nullptr;
        return;
    }
    outlineObjectSystem* outline = currentOutlineObjectSystem.get();
    // The device side may show the same object as its device: its outline stays.
    const usingDevicesSystem* devices = usingDevicesManager.get();
    if (!devices || !devices->isCurrentDeviceToUseFound(outline->getMeshParent()))
        outline->setOutlineState(false, nullptr, 0, Color::white(), playerControllerManager.get());
    // Cleared whether or not the outline was switched off, so a second call has nothing left to
    // restore.
    currentOutlineObjectSystem = nullptr;
}

// The on and off calls are paired through currentObjectUsingTransparency, which turns true only
// once an outline component has really been made transparent. The off call reads objectHeld again,
// so it has to come while the object is still held; after that it returns early and restores
// nothing.
void grabObjects::checkEnableOrDisableTransparencyOnPhysicalObject(bool state) {
    SceneObject* held = objectHeld.get();
    if (state) {
        currentObjectUsingTransparency = false;
        if (!held || !enableTransparency) return;
        auto* physical = held->getComponentInChildren<grabPhysicalObjectSystem>();
        const playerCamera* camera = playerCameraManager.get();
        // A floating object qualifies at once. A physically carried one needs both the full body
        // awareness view and its own enableTransparencyOnFBA.
        const bool qualifies =
            !carryingPhysicalObject || (camera && camera->isFullBodyAwarenessActive() && physical &&
                                        physical->enableTransparencyOnFBA);
        if (!qualifies) return;
        auto* outline = held->getComponentInChildren<outlineObjectSystem>();
        if (!outline) return;
        // The lookup by name runs only while no shader is set; the result is kept for later
        // objects.
        if (!pickableShader) pickableShader = engine::Shader::find(defaultShaderName);
        outline->setTransparencyState(true, pickableShader.get(), alphaTransparency);
        currentObjectUsingTransparency = true;
        return;
    }
    if (!currentObjectUsingTransparency || !enableTransparency || !held) return;
    if (auto* outline = held->getComponentInChildren<outlineObjectSystem>())
        outline->setTransparencyState(false, nullptr, 0);
    currentObjectUsingTransparency = false;
}

// Acts only when the state changes, so the charge code can ask for it repeatedly. The head track
// is a requirement: without one the method returns before the state is recorded, and neither the
// controller nor the camera is told.
void grabObjects::checkBodyAimState(bool state) {
    if (usedByAI) return;
    // Looked up on first use and kept; while none is found, each call searches again.
    if (!mainHeadTrack) mainHeadTrack = QRN_Utils::getCharacterHeadTrack(&sceneObject());
    headTrack* head = mainHeadTrack.get();
    if (!head || checkBodyAimStateActive == state) return;
    checkBodyAimStateActive = state;
    if (state)
        head->cameraBodyWeightTarget = headTrackBodyWeightOnAim;
    else
        head->setOriginalCameraBodyWeightValue();
    head->headTrackActiveWhileAiming = state;
    head->canUseHeadTrackOnLockedCameraActive = state;
    if (playerController* controller = playerControllerManager.get())
        controller->enableOrDisableAiminig(state);
    if (playerCamera* camera = playerCameraManager.get()) {
        camera->setManualAimStateOnLockedCamera(state);
        if (state)
            camera->enableCustomReticle(customAimReticleName);
        else
            camera->disableAllCustomReticle();
    }
}

void grabObjects::setAimingState(bool state) {
    aiming = state;
    // Since true does nothing in this call, the cursor is recentred here only when aiming ends.
    // The last branch recentres it at the start of aiming, and only for a physically carried
    // object.
    enableOrDisableGrabObjectCursor(state);
    if (!state) {
        if (carryingPhysicalObject) showObject(grabbedObjectCursor, false);
        // Leaving aim also lets go of the candidate, so its outline must not stay lit.
        checkIfSetOriginalShaderToPreviousObjectToGrabFound();
    } else if (carryingPhysicalObject) {
        enableOrDisableGrabObjectCursor(false);
    }
}
