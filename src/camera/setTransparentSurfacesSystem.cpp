/*
 * Keeps one record per see-through surface, shared by the players who hold it, and blends its
 * materials there and back. surfaceInfoList and surfaceGameObjectList run in parallel, so an index
 * means the same surface in both and they must grow and shrink together. A change of state resets
 * the record's counter and starts one alphaBlend task per material through setAlphaValue. Each
 * task adds to the counter when done, and the last one of a final turn-back removes the record.
 * Removal shifts the indices, so tasks keep the object and look its index up again.
 */
#include "src/camera/setTransparentSurfacesSystem.h"

#include <algorithm>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "src/core/managers/sceneManagerRegistration.h"

engine::Ref<setTransparentSurfacesSystem>
    setTransparentSurfacesSystem::_setTransparentSurfacesSystemInstance;

setTransparentSurfacesSystem* setTransparentSurfacesSystem::Instance() {
    return _setTransparentSurfacesSystemInstance.get();
}

void setTransparentSurfacesSystem::getComponentInstance() {
    registerSceneManagerInstance(*this, _setTransparentSurfacesSystemInstance, instanceInitialized);
}

void setTransparentSurfacesSystem::awake() {
    getComponentInstance();
    // A scene that sets no shader of its own gets the built-in blended diffuse, which draws the
    // colour's alpha in the transparent pass.
    if (!transparentShader)
        transparentShader = engine::Shader::find("Legacy Shaders/Transparent/Diffuse");
}

const engine::MessageTable* setTransparentSurfacesSystem::messageTable() const {
    static const engine::MessageTable table = engine::MessageTable().add(
        "getComponentInstance", &setTransparentSurfacesSystem::getComponentInstance);
    return &table;
}

// Gives -1 for an unknown surface, for null, and whenever checking is off; callers treat all three
// as having no record.
int setTransparentSurfacesSystem::surfaceIndex(const SceneObject* surface) const {
    if (!checkSurfaceEnabled || !surface) return -1;
    for (size_t i = 0; i < surfaceGameObjectList.size(); ++i)
        if (surfaceGameObjectList[i].get() == surface) return int(i);
    return -1;
}

bool setTransparentSurfacesSystem::listContainsSurface(SceneObject* surface) const {
    return surfaceIndex(surface) >= 0;
}

void setTransparentSurfacesSystem::addNewSurface(SceneObject* surface, engine::Shader* shader) {
    // Does not look for an existing record, so the caller must ask listContainsSurface first, as
    // checkSurfaces does.
    if (!checkSurfaceEnabled || !surface) return;
    surfaceInfo record;
    record.surfaceGameObject = surface;
    // The caller's shader comes before the scene-wide one. If both are missing, the materials keep
    // their own.
    engine::Shader* given = shader ? shader : transparentShader.get();
    const int colorId = engine::Shader::propertyToID(colorPropertyName);
    // Renderers on child objects belong to the surface too, so one record can hold many materials.
    for (engine::Renderer* renderer : surface->getComponentsInChildren<engine::Renderer>()) {
        Material* first = renderer->sharedMaterial();
        if (!first || !first->shader()) continue;
        // The renderer's own copies, so other objects sharing the material stay as they are.
        for (const Ref<Material>& material : renderer->materials()) {
            if (!material) continue;
            materialInfo info;
            info.surfaceMaterial = material;
            // Read before the shader is replaced, while the material still has its original
            // properties. Without the colour property the original alpha counts as 1.
            info.originalAlphaColor =
                material->hasProperty(colorId) ? material->getColor(colorId).a : 1.0f;
            // Pushed together with materialInfoList, because later code uses one index for both.
            record.originalShader.push_back(material->shader());
            record.materialInfoList.push_back(std::move(info));
            if (given) material->setShader(given);
            record.customShader = given;
            // The number of finished blends that alphaBlend waits for before it treats the whole
            // surface as done.
            ++record.materialsAmount;
        }
    }
    surfaceInfoList.push_back(std::move(record));
    surfaceGameObjectList.push_back(surface);
    // Both lists must hold the entry by now, as alphaBlend finds its record through surfaceIndex.
    // The stored element is passed because the local record has been moved from.
    setSurfaceTransparent(surfaceInfoList.back());
}

void setTransparentSurfacesSystem::checkSurfaceToSetTransparentAgain(SceneObject* surface) {
    const int index = surfaceIndex(surface);
    if (index < 0) return;
    surfaceInfo& record = surfaceInfoList[size_t(index)];
    // Reverses a final turn-back only. A temporary one lasts until
    // changeSurfacesToTransparentOrRegularTemporaly asks for see-through again.
    if (record.changingToOriginalActive && !record.changingToOriginalTemporaly)
        setSurfaceTransparent(record);
}

void setTransparentSurfacesSystem::addPlayerIDToSurface(int playerID, SceneObject* surface) {
    if (!checkSurfaceEnabled || !surface) return;
    for (size_t i = 0; i < surfaceInfoList.size(); ++i) {
        surfaceInfo& record = surfaceInfoList[i];
        if (surfaceGameObjectList[i].get() != surface) continue;
        // An ID is entered once however often the surface is seen, so numberOfPlayersFound stays
        // equal to the number of IDs.
        if (std::find(record.playerIDs.begin(), record.playerIDs.end(), playerID) !=
            record.playerIDs.end())
            continue;
        record.playerIDs.push_back(playerID);
        ++record.numberOfPlayersFound;
        return;
    }
}

// Accepts -1 from a failed lookup and does nothing. It only drops the hold; starting the turn-back
// is left to the caller.
void setTransparentSurfacesSystem::removePlayerIDToSurface(int playerID, int index) {
    if (!checkSurfaceEnabled || index < 0 || size_t(index) >= surfaceInfoList.size()) return;
    surfaceInfo& record = surfaceInfoList[size_t(index)];
    auto it = std::find(record.playerIDs.begin(), record.playerIDs.end(), playerID);
    if (it == record.playerIDs.end()) return;
    record.playerIDs.erase(it);
    --record.numberOfPlayersFound;
}

void setTransparentSurfacesSystem::setSurfaceTransparent(surfaceInfo& surface) {
    if (!checkSurfaceEnabled) return;
    // Starts from zero because setAlphaValue stops the earlier blend of each material and every
    // one of them has to finish anew.
    surface.currentMaterialsChangedAmount = 0;
    surface.changingToTransparentActive = true;
    surface.changingToOriginalActive = false;
    // The reference stays valid through the loop, since a blend towards see-through never removes
    // a record.
    for (size_t j = 0; j < surface.materialInfoList.size(); ++j) {
        const materialInfo& info = surface.materialInfoList[j];
        setAlphaValue(surface, int(j), info.surfaceMaterial.get(), true,
                      surface.originalShader[j].get(), info.originalAlphaColor, false);
    }
}

void setTransparentSurfacesSystem::setSurfaceToRegular(int index, bool removeSurfaceAtEnd) {
    if (!checkSurfaceEnabled || index < 0 || size_t(index) >= surfaceInfoList.size()) return;
    surfaceInfo& surface = surfaceInfoList[size_t(index)];
    surface.currentMaterialsChangedAmount = 0;
    surface.changingToTransparentActive = false;
    surface.changingToOriginalActive = true;
    // A temporary turn-back keeps the record, and this flag later tells alphaBlend to put the
    // see-through shader back.
    surface.changingToOriginalTemporaly = !removeSurfaceAtEnd;
    // A record with no material has nothing to blend: a final turn-back removes it at once.
    if (surface.materialInfoList.empty()) {
        if (removeSurfaceAtEnd) removeSurface(index);
        return;
    }
    // Copied because the reference to the record dangles once the record has been removed.
    const Ref<SceneObject> object = surface.surfaceGameObject;
    // Ends through the returns inside. If three materials already have their original alpha, the
    // third blend finishes within its start and removes the record, and the next lookup gives -1.
    for (size_t j = 0;; ++j) {
        // A blend that ends in its first step may remove the record: look it up again each time.
        const int at = surfaceIndex(object.get());
        if (at < 0) return;
        surfaceInfo& current = surfaceInfoList[size_t(at)];
        if (j >= current.materialInfoList.size()) return;
        const materialInfo& info = current.materialInfoList[j];
        setAlphaValue(current, int(j), info.surfaceMaterial.get(), false,
                      current.originalShader[j].get(), info.originalAlphaColor, removeSurfaceAtEnd);
    }
}

void setTransparentSurfacesSystem::changeSurfacesToTransparentOrRegularTemporaly(
    int playerID, int index, bool setTransparentSurface) {
    if (!checkSurfaceEnabled || index < 0 || size_t(index) >= surfaceInfoList.size()) return;
    surfaceInfo& record = surfaceInfoList[size_t(index)];
    // Only a player holding the surface may switch it.
    if (std::find(record.playerIDs.begin(), record.playerIDs.end(), playerID) ==
        record.playerIDs.end())
        return;
    if (setTransparentSurface)
        setSurfaceTransparent(record);
    else
        setSurfaceToRegular(index, false);
}

void setTransparentSurfacesSystem::checkSurfacesToRemove() {
    if (!checkSurfaceEnabled) return;
    // Collected first: a final turn-back may remove records while the list is walked.
    std::vector<Ref<SceneObject>> unheld;
    for (size_t i = 0; i < surfaceInfoList.size(); ++i)
        if (surfaceInfoList[i].numberOfPlayersFound <= 0)
            unheld.push_back(surfaceGameObjectList[i]);
    for (const Ref<SceneObject>& surface : unheld) {
        // Looked up per surface, since each removal moves the records behind it.
        const int index = surfaceIndex(surface.get());
        if (index >= 0) setSurfaceToRegular(index, true);
    }
}

void setTransparentSurfacesSystem::setAlphaValue(surfaceInfo& surface, int materialIndex,
                                                 Material* material, bool changingToTransparent,
                                                 engine::Shader* originalShader,
                                                 float originalAlphaColor,
                                                 bool removeSurfaceAtEnd) {
    if (materialIndex < 0 || size_t(materialIndex) >= surface.materialInfoList.size()) return;
    // Two blends on one material would pull its alpha in opposite directions, so the earlier one
    // stops first.
    stopTask(surface.materialInfoList[size_t(materialIndex)].alphaBlendCoroutine);
    // The task's first step runs inside startTask and may end the record: keep what names it.
    const Ref<SceneObject> object = surface.surfaceGameObject;
    engine::TaskHandle handle =
        startTask(alphaBlend(object, materialIndex, material, changingToTransparent, originalShader,
                             originalAlphaColor, removeSurfaceAtEnd));
    // From here on the surface parameter may refer to a removed record, so the code goes through a
    // fresh index.
    const int at = surfaceIndex(object.get());
    // A blend that is already over leaves no handle to store.
    if (at < 0 || !handle.running()) return;
    std::vector<materialInfo>& infos = surfaceInfoList[size_t(at)].materialInfoList;
    if (size_t(materialIndex) < infos.size())
        infos[size_t(materialIndex)].alphaBlendCoroutine = handle;
}

// Takes references by value because they must live in the task across frames. The record itself is
// not kept over a wait, as adding or removing surfaces can move it in memory.
engine::Task setTransparentSurfacesSystem::alphaBlend(
    Ref<SceneObject> surface, int materialIndex, Ref<Material> material, bool changingToTransparent,
    Ref<engine::Shader> originalShader, float originalAlphaColor, bool removeSurfaceAtEnd) {
    if (!material) co_return;
    const float target = changingToTransparent ? alphaTransparency : originalAlphaColor;
    {
        const int at = surfaceIndex(surface.get());
        if (at < 0) co_return;
        surfaceInfo& record = surfaceInfoList[size_t(at)];
        // Back from a temporary turn-back: the material has its own shader again.
        if (changingToTransparent && record.changingToOriginalTemporaly && record.customShader)
            material->setShader(record.customShader.get());
    }
    if (useAlphaColor) {
        const int colorId = engine::Shader::propertyToID(colorPropertyName);
        Color color = material->getColor(colorId);
        // The exact comparison works because moveTowards returns the target itself once it is
        // within one step. From 1 to 0.2 with a step of 0.2, the alpha goes 0.8, 0.6, 0.4, 0.2.
        while (color.a != target) {
            color.a =
                Mathf::moveTowards(color.a, target, engine::Time::deltaTime() * alphaBlendSpeed);
            material->setColor(colorId, color);
            co_await engine::NextFrame{};
            // The material may have gone during the wait; the task then ends without counting
            // itself as finished.
            if (!material) co_return;
            // Read again so that a colour change made by other code between frames is kept and
            // only the alpha is driven from here.
            color = material->getColor(colorId);
        }
    } else {
        // A negative ID means that the name has not been looked up yet; the result is kept for
        // later blends.
        if (transparentAmountID < 0)
            transparentAmountID = engine::Shader::propertyToID(transparentAmountName);
        if (material->hasProperty(transparentAmountID)) {
            float amount = material->getFloat(transparentAmountID);
            while (amount != target) {
                amount =
                    Mathf::moveTowards(amount, target, engine::Time::deltaTime() * alphaBlendSpeed);
                material->setFloat(transparentAmountID, amount);
                co_await engine::NextFrame{};
                if (!material) co_return;
            }
        } else {
            // With no such property there is nothing to blend, so the task waits one frame and
            // then finishes like the others.
            co_await engine::NextFrame{};
        }
    }

    // Other surfaces may have come or gone during the blend, so an index from before the waits is
    // no longer valid.
    const int at = surfaceIndex(surface.get());
    if (at < 0) co_return;
    surfaceInfo& record = surfaceInfoList[size_t(at)];
    // The original shader returns only after the blend, so the see-through one stays in use while
    // the value moves back.
    if (!changingToTransparent && material && originalShader)
        material->setShader(originalShader.get());
    ++record.currentMaterialsChangedAmount;
    // With three materials the first two finishes raise the counter to 1 and 2, and only the third
    // passes this test.
    const bool allDone = record.currentMaterialsChangedAmount >= record.materialsAmount;
    if (!changingToTransparent && removeSurfaceAtEnd && allDone) {
        // This task is the record's last: forget its handle before the record goes.
        record.materialInfoList[size_t(materialIndex)].alphaBlendCoroutine = {};
        removeSurface(at);
    } else if (changingToTransparent && allDone) {
        // The flags wait for the last material. A blend can finish within its start, and clearing
        // changingToOriginalTemporaly then would keep the materials after it from getting their
        // see-through shader back.
        record.changingToTransparentActive = false;
        record.changingToOriginalTemporaly = false;
    }
}

void setTransparentSurfacesSystem::removeSurface(int index) {
    if (index < 0 || size_t(index) >= surfaceInfoList.size()) return;
    // Both lists lose the same position, and later entries move down by one: after removing index
    // 1, the surface at 2 is found at 1. Any index or record reference held across this call is
    // out of date.
    surfaceInfoList.erase(surfaceInfoList.begin() + index);
    surfaceGameObjectList.erase(surfaceGameObjectList.begin() + index);
}
