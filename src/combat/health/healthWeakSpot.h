// One weak spot of a health (head, chest, limbs or any named point) and its alternative damage
// pools. A hit that lands nearest to a spot is multiplied, may be critical or kill outright, and
// drains the spot's pool.
#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "src/prelude.h"

// An alternative pool of a weak spot, selected by `ID`; the same rules as the spot's own pool.
struct customStateHealthAmountOnSpotInfo {
    std::string name;
    int ID = 0;
    float healhtAmountOnSpot = 0;
    float originalHealhtAmountOnSpot = -1;
    bool killCharacterOnEmtpyHealthAmountOnSpot = false;
    Event<> eventOnEmtpyHealthAmountOnSpot;
    bool healthAmountOnSpotEmpty = false;
};

struct healthWeakSpot {
    std::string name;
    bool ignoreWeakSpot = false;
    // Without a transform the searches use the character's own position.
    Ref<Transform> spotTransform;
    float damageMultiplier = 0;
    int weakSpotHumanBodybone = 0;
    bool killedWithOneShoot = false;
    bool needMinValueToBeKilled = false;
    // The one-shot kill needs a hit above this.
    float minValueToBeKilled = 0;
    engine::Color weakSpotColor;
    bool sendFunctionWhenDamage = false;
    bool sendFunctionWhenDie = false;
    Event<> damageFunction;
    bool useHealthAmountOnSpot = false;
    float healhtAmountOnSpot = 0;
    bool ignoreWeakSpotIfHealthEmpty = false;
    // The pool's size, recorded at the first hit (-1: not yet).
    float originalHealhtAmountOnSpot = -1;
    bool killCharacterOnEmtpyHealthAmountOnSpot = false;
    Event<> eventOnEmtpyHealthAmountOnSpot;
    bool healthAmountOnSpotEmpty = false;
    bool useCustomStateHealthAmountOnSpotEnabled = false;
    int currentCustomStateHealthAmountOnSpotID = 0;
    std::vector<customStateHealthAmountOnSpotInfo> customStateHealthAmountOnSpotInfoList;
    bool useCriticalDamageSpot = false;
    // A roll strictly between x and y (of 0..100) is critical.
    Vector2 criticalDamageProbability;
    float damageMultiplierOnCritical = 0;
    bool killTargetOnCritical = false;
    bool removeAllHealthAmountOnSpotOnCritical = false;
    Ref<Transform> transformToAttachWeapons;
    bool useBoneTransformToAttachWeapons = false;
    bool sendValueToArmorClothSystemOnDamage = false;
    std::string armorClothCategoryName;
    float damageMultiplierOnArmorClothPiece = 1;
};
