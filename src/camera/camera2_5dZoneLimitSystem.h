// A box, centred on this object's position, inside which a 2.5D or top-down locked camera may
// move. Applied to a player camera at start, by a locked camera zone that switches to a view
// naming it, or by a callback list calling `setCameraLimitOnPlayer`. The position is sampled
// when the limit is applied: moving the zone afterwards does not move the limit.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "src/prelude.h"

class playerCamera;
class playerController;

class camera2_5dZoneLimitSystem : public engine::Behaviour {
  public:
    // Whether the player camera limits its locked camera at all.
    bool useCameraLimit = true;
    // Also move the locked camera's axis to `cameraForwardPosition` across the movement axis.
    bool setCameraForwardPosition = false;
    float cameraForwardPosition = 0;
    // Authoring display: width drawn along world X (else Z).
    bool useMoveInXAxisOn2_5d = false;
    // Metres from this object's position: width along the 2.5D movement axis, height along
    // world up, depth along the other horizontal axis.
    bool useWidthLimit = true;
    float widthLimitRight = 0;
    float widthLimitLeft = 0;
    bool useHeightLimit = true;
    float heightLimitUpper = 0;
    float heightLimitLower = 0;
    bool useDepthLimit = false;
    float depthLimitFront = 0;
    float depthLimitBackward = 0;
    bool startGameWithThisLimit = false;
    Ref<SceneObject> playerForView;
    bool useMultiplePlayers = false;
    std::vector<Ref<SceneObject>> playerForViewList;

    // Authoring display only.
    bool showGizmo = false;
    Color gizmoColor = Color(1, 1, 1, 1);
    float gizmoRadius = 0.2f;
    Color depthGizmoColor = Color(1, 1, 1, 1);

    // Run time: the player the limit was last applied to.
    Ref<SceneObject> currentPlayer;
    Ref<playerController> playerControlerManager;
    Ref<playerCamera> playerCameraManager;

    void start() override;
    const engine::MessageTable* messageTable() const override;

    // Selects the player (or the driver of the vehicle given).
    void setCurrentPlayer(SceneObject* newPlayer);
    void setCameraLimitOnPlayer();
    void setCameraLimitOnPlayer(SceneObject* newPlayer);
    // Applies the limit to the selected player.
    void setConfigurationToPlayer();
};
