// Collects the pooling elements of the computer-run characters of a scene and switches pooling
// on or off for all of them. Editor tools that also work while the game runs.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class QRN_PoolingElementAI;

class QRN_PoolingAIManager : public engine::Behaviour {
  public:
    bool findDisabledElementsOnSceneGameObjects = true;
    std::vector<Ref<QRN_PoolingElementAI>> QRN_PoolingElementAIList;

    // The list becomes every element of the scene (inactive objects included when asked for),
    // each once.
    void getAllQRN_PoolingElementAIOnLevel();
    void clearQRN_PoolingElementAIList() { QRN_PoolingElementAIList.clear(); }
    void enableAllQRN_PoolingElementAIOnLevel() {
        enableOrDisableAllQRN_PoolingElementAIOnLevel(true);
    }
    void disableAllQRN_PoolingElementAIOnLevel() {
        enableOrDisableAllQRN_PoolingElementAIOnLevel(false);
    }
    // In list order; entries whose element is gone are skipped.
    void enableOrDisableAllQRN_PoolingElementAIOnLevel(bool state);
};
