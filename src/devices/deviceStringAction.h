// The prompt of a usable object: its display name, its action texts, where the on-screen icon is
// anchored, and the use rules (distance, facing, on-screen test) that the character's device
// detector copies when it lists the object. The component only holds data; the character's side
// decides what to show and whether the object can be used.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "src/prelude.h"

class deviceStringAction : public engine::Behaviour {
  public:
    // ---- texts and prompt switches ----
    std::string deviceName;
    std::string deviceAction;
    bool useADSIcon = false;
    bool useMultipleInteraction = false;
    std::vector<std::string> multipleInteractionNameList;
    std::string secondaryDeviceAction;
    bool reloadDeviceActionOnPress = false;
    bool hideIconOnPress = false;
    bool disableIconOnPress = false;
    bool showIcon = false;
    bool showTouchIconButton = false;
    bool hideIconOnUseDevice = false;
    bool showIconOnStopUseDevice = false;

    // ---- icon anchor ----
    bool useTransformForStringAction = false;
    Ref<Transform> transformForStringAction;
    bool useSeparatedTransformForEveryView = false;
    Ref<Transform> transformForThirdPerson;
    Ref<Transform> transformForFirstPerson;
    bool useLocalOffset = true;
    float actionOffset = 1;

    // ---- state and text size ----
    bool setUsingDeviceState = false;
    bool setTextFontSizeActive = false;
    int textFontSize = 17;
    bool iconEnabled = true;
    bool useRaycastToDetectDeviceParts = false;
    bool showingSecondaryAction = false;
    std::string currentDeviceAction;
    bool usingDevice = false;

    // ---- use rules read by the character's detector ----
    bool useCustomMinDistanceToUseDevice = false;
    float customMinDistanceToUseDevice = 0;
    bool ignoreDistanceToDevice = false;
    bool useCustomMinAngleToUse = false;
    float customMinAngleToUseDevice = 0;
    bool useRelativeDirectionBetweenPlayerAndObject = false;
    bool useCustomIconButtonInfo = false;
    std::string customIconButtonInfoName;
    bool ignoreUseOnlyDeviceIfVisibleOnCamera = true;
    bool useCustomDeviceTransformPosition = false;
    Ref<Transform> customDeviceTransformPosition;
    bool useFixedDeviceIconPosition = false;
    bool checkIfObstacleBetweenDeviceAndPlayer = false;

    // ---- extra prompt content ----
    bool showIconTexture = false;
    Ref<Texture> iconTexture;
    bool useObjectDescription = false;
    std::string objectDescription;
    int descriptionFontSize = 14;
    bool showObjectAmount = false;
    int objectAmount = 0;

    // ---- hold to interact ----
    bool useHoldInteractionButton = false;
    float holdInteractionButtonDuration = 0;

    // ---- editor drawing ----
    bool showGizmo = false;
    engine::Color gizmoLabelColor = engine::Color(0, 1, 0, 1);
    engine::Color gizmoColor = engine::Color(1, 1, 1, 1);
    float gizmoRadius = 0.3f;

    // The action text shown is the one scene data left in `deviceAction` by the first frame.
    void start() override;

    // True shows the secondary action text (when there is one), false the main one.
    void changeActionName(bool state);
    // The anchor transform when one is set and used, else the object's own transform.
    Transform* getRegularTransformForIcon();
    bool useSeparatedTransformForEveryViewEnabled() const;
    Transform* getTransformForIconThirdPerson() { return transformForThirdPerson.get(); }
    Transform* getTransformForIconFirstPerson() { return transformForFirstPerson.get(); }
    void setIconEnabledState(bool state) { iconEnabled = state; }
    void enableIcon() { iconEnabled = true; }
    void disableIcon() { iconEnabled = false; }
    std::string getDeviceAction() const { return currentDeviceAction; }
    void setDeviceAction(const std::string& newDeviceAction);
    // Inverts, or sets, `usingDevice`, only when `setUsingDeviceState` is on.
    void checkSetUsingDeviceState();
    void checkSetUsingDeviceState(bool state);
    std::string getDeviceName() const { return deviceName; }
    void setNewDeviceName(const std::string& newName) { deviceName = newName; }
    // The object name's own size, or 0 for the character's default size.
    int getTextFontSize() const { return setTextFontSizeActive ? textFontSize : 0; }

    // Whether the prompt may be shown for this object (the camera-ray search overrides it).
    bool promptVisible() const { return showIcon && !currentDeviceAction.empty() && iconEnabled; }
    // The icon's anchor point for the view: per-view anchors when used, else the regular anchor,
    // raised by `actionOffset` when no explicit anchor transform is used. False when the chosen
    // anchor is missing.
    bool iconAnchorPoint(bool firstPersonView, Vector3& point);

    const engine::MessageTable* messageTable() const override;
};
