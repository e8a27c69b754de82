// The map's icon legend: one row per icon type, copied from the legend's row template, with the
// type's name, its icon's picture and the switch that shows or hides that type's icons.
#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/progression/map/glossaryElement.h"
#include "src/progression/map/mapCreator.h"
#include "src/progression/map/mapSystem.h"
#include "src/progression/map/mapUISystem.h"

namespace {

void setShown(SceneObject* object, bool state) {
    if (object && object->activeSelf() != state) object->setActive(state);
}

}  // namespace

void mapSystem::buildMapIndexWindow() {
    mapUISystem* panel = mainMapUISystemAssigned ? mainMapUISystem.get() : nullptr;
    SceneObject* content = panel ? panel->mapIndexWindowContent.get() : nullptr;
    if (!content || content->transform().childCount() == 0 || !mapIconTypes) return;
    // The rows are built with the menu and the legend shown, so every part is found.
    setShown(panel->mapMenu.get(), true);
    setShown(panel->mapIndexWindow.get(), true);
    SceneObject& rowTemplate = content->transform().getChild(0)->sceneObject();
    setShown(&rowTemplate, true);
    Transform* parent = rowTemplate.transform().parent();
    for (const mapIconType& type : *mapIconTypes) {
        SceneObject& row = engine::instantiate(rowTemplate, rowTemplate.transform().position(),
                                               Quaternion::identity(), parent);
        row.transform().setLocalScale(Vector3::one());
        row.setName(type.typeName);
        glossaryElementInfo record;
        record.typeName = type.typeName;
        record.textName = row.getComponentInChildren<engine::Text>(true);
        if (engine::Text* text = record.textName.get()) text->text = type.typeName;
        record.slider = row.getComponentInChildren<engine::Slider>(true);
        if (auto* picture = row.getComponentInChildren<engine::RawImage>(true))
            if (SceneObject* icon = type.icon.get())
                if (auto* own = icon->getComponentInChildren<engine::RawImage>(true)) {
                    picture->texture = own->texture;
                    picture->color = own->color;
                }
        if (auto* element = row.getComponent<glossaryElement>()) element->glossaryInfo = record;
        glossaryList.push_back(record);
    }
    rowTemplate.setActive(false);
    if (engine::Scrollbar* scroller = panel->mapIndexWindowScroller.get()) scroller->setValue(1);
    setShown(panel->mapIndexWindow.get(), false);
    setShown(panel->mapMenu.get(), false);
}
