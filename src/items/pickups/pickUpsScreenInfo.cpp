/*
 * Turns posted messages into on-screen lines copied from template objects and keeps them in a
 * list, oldest first. Posting builds a line, places it from the offset of the last stored one and
 * restarts a shared timer. The fixed update waits for that timer, drops the front line and shifts
 * the rest back by the height it freed. Stored offsets and object positions have to change
 * together, because the next post stacks on the last stored offset.
 */
#include "src/items/pickups/pickUpsScreenInfo.h"

#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/texture.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/character/controller/playerController.h"

namespace {

// Texts up to this many characters keep their box; each further one widens it by 20.
constexpr size_t kPlainTextLength = 12;
constexpr float kWidthPerExtraCharacter = 20;

SceneObject* copyOf(const Ref<SceneObject>& original, Transform* parent) {
    // With no template the result is null; the line is still stored, so it takes up a step and its
    // time without being visible.
    if (!original) return nullptr;
    SceneObject& copy = engine::instantiate(*original, original->transform().position(),
                                            original->transform().rotation());
    copy.setActive(true);
    if (parent) copy.transform().setParent(parent);
    // Set after parenting, so the copy ends with a local scale of 1 whatever the parent did to it.
    copy.transform().setLocalScale(Vector3(1, 1, 1));
    return &copy;
}

void moveBy(SceneObject* object, Vector3 offset) {
    if (object) object->transform().setPosition(object->transform().position() + offset);
}

}  // namespace

// A message that arrives while this is false is dropped, not queued. Without a controller no menu
// counts as open.
bool pickUpsScreenInfo::accepting() const {
    if (usedByAI || !pickUpScreenInfoEnabled) return false;
    return !(mainPlayerController && mainPlayerController->playerMenuActive);
}

pickUpsScreenInfo::pickupScreenInfo pickUpsScreenInfo::makeLine(const std::string& info,
                                                                float sideShift) {
    pickupScreenInfo line;
    line.text = info;
    SceneObject* text = copyOf(originalText, pickupsInfoParent.get());
    line.pickupText = text;
    auto* rect = text ? text->getComponent<engine::RectTransform>() : nullptr;
    line.boxWidth = rect ? rect->sizeDelta.x : 0;
    // A text of 15 characters is 3 over the limit and adds 60 to the template's width.
    if (adjustTextSizeDelta && info.size() > kPlainTextLength)
        line.boxWidth +=
            kWidthPerExtraCharacter * static_cast<float>(info.size() - kPlainTextLength);
    if (rect) rect->sizeDelta.x = line.boxWidth;
    float shift = sideShift;
    // Uses the final width, so it must follow the widening: a box of 160 with a multiplier of -1
    // shifts by -80.
    if (adjustTextSizeDelta) shift += textSizeDeltaOffsetMultiplier * line.boxWidth * 0.5f;
    if (text) {
        moveBy(text, text->transform().right() * shift);
        if (auto* label = text->getComponent<engine::Text>()) label->text = info;
    }
    return line;
}

void pickUpsScreenInfo::recieveInfo(const std::string& info) {
    if (!accepting()) return;
    pickupScreenInfo line = makeLine(info, horizontalOffset);
    if (!textList.empty())
        line.verticalOffset = textList.back().verticalOffset +
                              (textList.back().hasIcon ? verticalIconOffset : verticalDistance);
    if (line.pickupText)
        moveBy(line.pickupText.get(), line.pickupText->transform().up() * line.verticalOffset);
    line.infoHeight = verticalDistance;
    textList.push_back(line);
    elementsStored = true;
    lastTexTime = engine::Time::time();
}

void pickUpsScreenInfo::recieveInfo(const std::string& info, Texture* icon) {
    if (!useIconsEnabled) {
        recieveInfo(info);
        return;
    }
    if (!accepting()) return;
    // The text makes room for the icon: an offset of 10, an icon height of 40 and an icon offset
    // of 5 give -35, before the width adjustment.
    pickupScreenInfo line = makeLine(info, horizontalOffset - (iconHeight + horizontalIconOffset));
    line.hasIcon = true;
    if (!textList.empty())
        line.verticalOffset = textList.back().verticalOffset + verticalIconOffset;
    if (line.pickupText)
        moveBy(line.pickupText.get(), line.pickupText->transform().up() * line.verticalOffset);
    SceneObject* iconCopy = copyOf(originalIcon, pickupsInfoParent.get());
    line.pickupIcon = iconCopy;
    if (iconCopy) {
        moveBy(iconCopy, iconCopy->transform().right() * horizontalIconOffset +
                             iconCopy->transform().up() * line.verticalOffset);
        // With a null `icon` the copy keeps the template's texture.
        if (auto* image = iconCopy->getComponent<engine::RawImage>(); image && icon)
            image->texture = icon;
    }
    line.infoHeight = verticalIconOffset;
    textList.push_back(line);
    elementsStored = true;
    lastTexTime = engine::Time::time();
}

void pickUpsScreenInfo::fixedUpdate() {
    if (!pickUpScreenInfoEnabled || !elementsStored || textList.empty()) return;
    if (engine::Time::time() <= lastTexTime + durationTimerPerText) return;
    heightToRemove = textList.front().infoHeight;
    // An icon line sits one `verticalIconOffset` from the line before it, even a plain one. With
    // steps of 20 for text and 50 for icons, taking off just the text's 20 would leave the icon
    // line at 30 instead of 0.
    if (textList.size() >= 2 && textList[1].hasIcon && !textList.front().hasIcon)
        heightToRemove = verticalIconOffset;
    if (textList.front().pickupText) destroy(textList.front().pickupText.get());
    if (textList.front().pickupIcon) destroy(textList.front().pickupIcon.get());
    textList.erase(textList.begin());
    if (textList.empty()) elementsStored = false;
    setPositions();
    lastTexTime = engine::Time::time();
}

// Each call subtracts `heightToRemove` again, so it must run once per removal, after the front
// line is erased.
void pickUpsScreenInfo::setPositions() {
    for (pickupScreenInfo& line : textList) {
        line.verticalOffset -= heightToRemove;
        if (line.pickupText)
            moveBy(line.pickupText.get(), line.pickupText->transform().up() * -heightToRemove);
        if (line.pickupIcon)
            moveBy(line.pickupIcon.get(), line.pickupIcon->transform().up() * -heightToRemove);
    }
}

void pickUpsScreenInfo::removeAllLines() {
    for (pickupScreenInfo& line : textList) {
        if (line.pickupText) destroy(line.pickupText.get());
        if (line.pickupIcon) destroy(line.pickupIcon.get());
    }
    textList.clear();
    elementsStored = false;
    heightToRemove = 0;
}
