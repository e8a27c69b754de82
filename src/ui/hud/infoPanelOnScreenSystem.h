// A hint zone of the level: while a player is inside, his HUD shows the zone's panel (text,
// image, title) over a point of the world. The players inside are kept, so the panel is dropped
// only for the one who leaves.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "engine/physics/layerMask.h"
#include "src/prelude.h"

class infoPanelOnScreenSystem : public engine::Behaviour {
  public:
    bool infoPanelEnabled = true;
    bool showPanelInfoOnlyFirstTime = false;
    std::vector<std::string> tagsToCheck;
    engine::LayerMask layermaskToCheck;
    Ref<Transform> objectToFollow;
    bool usePanelNameText = false;
    std::string panelNameText;
    bool setImageOnPanel = false;
    Ref<engine::Object> imageOnPanel;
    std::string panelName = "Default";
    std::string panelOnScreenText;
    std::string includedActionNameOnText;
    Vector3 panelOffset;
    bool useFixedPanelPosition = false;
    bool useSeparatedTransformForEveryView = false;
    Ref<Transform> transformForThirdPerson;
    Ref<Transform> transformForFirstPerson;
    std::vector<Ref<SceneObject>> playerFoundList;
    Ref<SceneObject> currentPlayer;
    // Editor aids.
    std::string panelNameExplanation;
    std::string explanation;
    bool showGizmo = false;
    engine::Color gizmoLabelColor{0, 1, 0, 1};
    engine::Color gizmoColor{1, 1, 1, 1};
    float gizmoRadius = 0.3f;

    void checkTriggerInfo(Collider& col, bool isEnter);
    void enableOrdisablePanelInfoFromPlayer(SceneObject* player, bool state);
    // Drops the panel for every player inside and switches the zone off for good.
    void disablePanelText();
    // Drops the panel for every player inside; the zone stays on.
    void disablePanelInfoFromAllPlayersRemotely();

    void onTriggerEnter(Collider& other) override { checkTriggerInfo(other, true); }
    void onTriggerExit(Collider& other) override { checkTriggerInfo(other, false); }
    const engine::MessageTable* messageTable() const override;
};
