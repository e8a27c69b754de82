// Fuzz target for the appearance section (blend shapes by name and the accessories worn): any
// bytes in place of the file "Player Blendshapes" of a slot the course has just saved with a body
// of two blend shapes and a cap worn, loaded through the save hub into a body made afresh
// (tests/fuzz/courseSlotJoinedSection.h). The weights handed to the body must be numbers.
// tools/fuzz-all.sh builds and runs it.
#include <cmath>

#include "src/character/appearance/characterCustomizationBlendshapesHelper.h"
#include "src/character/appearance/characterCustomizationManager.h"
#include "src/save/sections/savePlayerBlendshapesInfo.h"
#include "tests/fuzz/courseSlotJoinedSection.h"

namespace {

engine::Ref<characterCustomizationBlendshapesHelper> helper;

saveGameInfo& makeBody(engine::SceneObject& holder) {
    auto& body = holder.addComponent<characterCustomizationManager>();
    characterCustomizationManager::characterBlendShapeTypeInfo face;
    face.Name = "Face";
    face.characterBlendShapeInfoList = {{"Nose", 0, 0, engine::Vector2(0, 100)},
                                        {"Chin", 1, 0, engine::Vector2(0, 100)}};
    body.characterBlendShapeTypeInfoList = {face};
    characterCustomizationManager::characterObjectInfo cap;
    cap.Name = "Cap";
    cap.typeName = "Head";
    cap.elementObject = &engine::SceneObject::create("Cap", &holder.transform());
    body.characterAccessoriesTypeInfoList = {{"Headwear", "Head", {cap}}};
    body.currentAccessoriesList = {"Cap"};
    auto& made = holder.addComponent<characterCustomizationBlendshapesHelper>();
    made.playerGameObject = &holder;
    auto& section = holder.addComponent<savePlayerBlendshapesInfo>();
    section.mainCharacterCustomizationBlendshapesHelper = &made;
    helper = &made;
    return section;
}

void requireBodyAsTheGameSaves() {
    fuzz::require(helper.get() != nullptr);
    for (const auto& shape : helper->temporalBlendshapeInfoList)
        fuzz::require(std::isfinite(shape.blendShapeValue));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::loadJoinedSectionOfCourseSlot(
        {"Player Blendshapes", makeBody, requireBodyAsTheGameSaves}, data, size);
}
