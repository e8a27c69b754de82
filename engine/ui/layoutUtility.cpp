/*
 * Works out the minimum, preferred and flexible size of a rectangle by asking its enabled layout
 * sources in turn. A negative or non-finite answer counts as no opinion. Among the others the
 * highest priority wins, and the larger value breaks a tie. Layout elements bring their own
 * priority, while groups and texts take part at 0.
 */
#include "engine/ui/layoutUtility.h"

#include <algorithm>
#include <cmath>

#include "engine/core/sceneObject.h"
#include "engine/ui/layoutElement.h"
#include "engine/ui/layoutGroup.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

enum class Property { Min, Preferred, Flexible };

// One source's value of a property; below 0 (or not finite) means it does not set it.
float groupValue(const LayoutGroup& g, int axis, Property p) {
    float mn = 0, pref = 0, flex = 0;
    // The group works out all three values together, so a query pays for the whole calculation and
    // keeps one of them.
    g.calculateLayoutInput(axis, mn, pref, flex);
    return p == Property::Min ? mn : p == Property::Preferred ? pref : flex;
}

float elementValue(const LayoutElement& e, int axis, Property p) {
    switch (p) {
        case Property::Min:
            return axis == 0 ? e.minWidth : e.minHeight;
        case Property::Preferred:
            return axis == 0 ? e.preferredWidth : e.preferredHeight;
        case Property::Flexible:
            return axis == 0 ? e.flexibleWidth : e.flexibleHeight;
    }
    return -1;
}

float textValue(const Text& t, int axis, Property p) {
    // A text does set a minimum, of 0, but leaves the flexible size open. Beside a text, an
    // element with a negative priority can therefore decide the flexible size but not the minimum.
    if (p == Property::Min) return 0;
    if (p == Property::Flexible) return -1;
    return axis == 0 ? t.preferredWidth() : t.preferredHeight();
}

float property(const RectTransform& rect, int axis, Property p) {
    float value = 0;
    int bestPriority = -1000000;
    bool found = false;
    auto consider = [&](float v, int priority) {
        if (!std::isfinite(v) || v < 0) return;
        // An element at priority 1 asking for 50 beats a text at 0 asking for 120; with both at 0
        // the 120 wins.
        if (!found || priority > bestPriority || (priority == bestPriority && v > value)) {
            value = v;
            bestPriority = priority;
            found = true;
        }
    };
    for (const LayoutSources::Entry& source : rect.layoutSources().of(rect.sceneObject())) {
        if (!source.component->enabled()) continue;
        switch (source.kind) {
            case LayoutSources::Kind::Element: {
                const auto& e = static_cast<const LayoutElement&>(*source.component);
                consider(elementValue(e, axis, p), e.layoutPriority);
                break;
            }
            case LayoutSources::Kind::Group:
                consider(groupValue(static_cast<const LayoutGroup&>(*source.component), axis, p),
                         0);
                break;
            case LayoutSources::Kind::Text:
                consider(textValue(static_cast<const Text&>(*source.component), axis, p), 0);
                break;
        }
    }
    return value;
}

}  // namespace

float LayoutUtility::getMinSize(const RectTransform& rect, int axis) {
    return property(rect, axis, Property::Min);
}

float LayoutUtility::getPreferredSize(const RectTransform& rect, int axis) {
    // The two are settled separately and may come from different sources: a minimum of 80 and a
    // preferred size of 50 give 80.
    return std::max(property(rect, axis, Property::Min), property(rect, axis, Property::Preferred));
}

float LayoutUtility::getFlexibleSize(const RectTransform& rect, int axis) {
    return property(rect, axis, Property::Flexible);
}

bool LayoutUtility::ignoresLayout(const SceneObject& object) {
    // Most objects carry no layout element: their source list says so without a search.
    if (const auto* rt = dynamic_cast<const RectTransform*>(&object.transform()))
        if (!rt->layoutSources().hasKind(object, LayoutSources::Kind::Element)) return false;
    // Reached when an element is present or the transform is not a rect transform. One enabled
    // element that asks for it is enough.
    for (const LayoutElement* e : object.getComponents<LayoutElement>())
        if (e->enabled() && e->ignoreLayout) return true;
    return false;
}

}  // namespace engine
