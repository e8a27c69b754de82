/*
 * Builds simple scene objects and HUD texts in code and formats numbers for journal lines. The
 * builders create an object, place it, add its components and return a reference, so the caller
 * can go on changing it. Journal text goes through `format`, which prints a value and rids it of a
 * minus sign before a zero; `timeStamp` feeds it the level's clock. The labelled HUD reading is
 * the plain HUD number, moved aside to make room for its name.
 */
#include "content/scenes/levelKit.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "content/scenes/levelClock.h"
#include "content/scenes/levelLook.h"
#include "engine/core/time.h"
#include "engine/physics/boxCollider.h"
#include "engine/render/material.h"
#include "engine/render/meshFilter.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/primitiveMesh.h"
#include "engine/render/renderSystem.h"
#include "engine/render/shader.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/ui/localization/localizedText.h"

namespace content {

engine::SceneObject& box(const char* name, engine::Vector3 centre, engine::Vector3 size,
                         engine::Quaternion rotation) {
    engine::SceneObject& b = engine::SceneObject::create(name);
    b.transform().setPosition(centre);
    b.transform().setRotation(rotation);
    b.addComponent<engine::BoxCollider>(size);
    giveBoxLook(b, size);
    return b;
}

void giveColourLook(engine::SceneObject& object, engine::Color c, const char* materialName) {
    if (auto* renderer = object.getComponent<engine::MeshRenderer>())
        renderer->setSharedMaterial(colourMaterial(materialName, c));
}

// Makes a new material at each call, even for a name and colour used before; to share one among
// objects, keep the returned pointer.
engine::Material* colourMaterial(const char* name, engine::Color c) {
    engine::Material* m = engine::Material::create(engine::Shader::find("Standard"));
    m->setName(name);
    m->setColor(c);
    return m;
}

engine::SceneObject& meshCube(const char* name, engine::Vector3 at, engine::Vector3 scale,
                              engine::Material* material, engine::Transform* parent,
                              bool asTemplate) {
    engine::SceneObject& o = asTemplate ? engine::SceneObject::createTemplate(name, parent)
                                        : engine::SceneObject::create(name, parent);
    // A template's `at` is an offset from its parent, while a live cube's is a world position,
    // whatever the parent's own place. The scale below is local in both cases.
    if (asTemplate)
        o.transform().setLocalPosition(at);
    else
        o.transform().setPosition(at);
    o.transform().setLocalScale(scale);
    o.addComponent<engine::MeshFilter>().setSharedMesh(
        engine::RenderSystem::instance().primitive(engine::PrimitiveType::Cube));
    o.addComponent<engine::MeshRenderer>().setSharedMaterial(material);
    return o;
}

namespace {

// `fmt` must take exactly one double: the first pass only measures the text, the second writes it.
std::string printed(const char* fmt, double value) {
    // Sized to the text, so that a long line is never cut.
    const int length = std::snprintf(nullptr, 0, fmt, value);
    if (length <= 0) return {};
    std::string text(static_cast<std::size_t>(length), '\0');
    // The extra one is for the terminating zero, which lands on the string's own.
    std::snprintf(text.data(), text.size() + 1, fmt, value);
    return text;
}

}  // namespace

std::string format(const char* fmt, double value) {
    // A value a hair below zero prints as "-0" (or "-0.00"), which the same step a rounding
    // apart prints as "0": the journal reads the same on every processor only if such a value
    // prints as zero.
    std::string text = printed(fmt, value);
    // The sign bit also catches -0.0, which a test for below zero would miss.
    if (!std::signbit(value)) return text;
    // With "%6.2f", -0.001 gives " -0.00" and "  0.00": they differ at index 1, only zeros follow
    // the minus, and the second is returned, equally wide. -0.5 meets its 5 and keeps its sign.
    std::string positive = printed(fmt, -value);
    // The number starts where the two texts first differ: it is zero when nothing but 0s and
    // its point follow the minus sign.
    std::size_t at = 0;
    while (at < text.size() && at < positive.size() && text[at] == positive[at]) ++at;
    if (at == text.size() || text[at] != '-') return text;
    for (std::size_t i = at + 1;
         i < text.size() && (text[i] == '.' || std::isdigit(static_cast<unsigned char>(text[i])));
         ++i)
        if (text[i] != '0' && text[i] != '.') return text;
    return positive;
}

std::string timeStamp() {
    // Six places hold times up to 999.99; from 1000 s on the line shifts right.
    return format("%6.2f s  ", levelTime());
}

float levelTime() {
    return LevelClock::now();
}

engine::Text& hudCornerNumber(engine::SceneObject& canvas, const char* name, float y) {
    if (auto* area = canvas.getComponent<engine::RectTransform>()) {
        area->anchorMin = {0, 0};
        area->anchorMax = {1, 1};
        area->sizeDelta = {0, 0};
    }
    engine::SceneObject& o = engine::SceneObject::create(name, &canvas.transform());
    auto& rect = o.addComponent<engine::RectTransform>();
    // Anchors and pivot share the top left corner, so a `y` of -40 puts the rect 40 to 70 below
    // the top.
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 1};
    rect.anchoredPosition = {12, y};
    rect.sizeDelta = {200, 30};
    return o.addComponent<engine::Text>();
}

engine::Text& hudCornerReading(engine::SceneObject& canvas, const char* name, float y) {
    engine::Text& number = hudCornerNumber(canvas, name, y);
    auto* numberRect = number.sceneObject().getComponent<engine::RectTransform>();
    // Narrow, so the meter keeps to its corner beside a menu that opens over the middle.
    numberRect->anchoredPosition = {86, y};
    // The label spans 12 to 82 across, so the number, from 86 to 166, clears it by 4.
    numberRect->sizeDelta = {80, 30};
    engine::SceneObject& o =
        engine::SceneObject::create(std::string(name) + " Label", &canvas.transform());
    auto& rect = o.addComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 1};
    rect.anchoredPosition = {12, y};
    rect.sizeDelta = {70, 30};
    auto& label = o.addComponent<engine::Text>();
    QRN::Localization::writeLocalizedText(label, name);
    label.fontSize = 14;
    label.color = engine::Color(0.95f, 0.95f, 0.9f, 1);
    return number;
}

}  // namespace content
