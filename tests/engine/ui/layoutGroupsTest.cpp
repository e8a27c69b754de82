// Layout groups, layout elements and content size fitters, rebuilt by the frame loop and on
// demand.
#include <gtest/gtest.h>

#include "engine/ui/contentSizeFitter.h"
#include "engine/ui/gridLayoutGroup.h"
#include "engine/ui/layoutElement.h"
#include "engine/ui/layoutRebuilder.h"
#include "engine/ui/layoutUtility.h"
#include "engine/ui/text.h"
#include "engine/ui/trueTypeFont.h"
#include "engine/ui/verticalLayoutGroup.h"
#include "tests/engine/ui/uiFixture.h"

using namespace ui_test;

namespace {

class LayoutGroups : public UiFixture {
  protected:
    SceneObject& root = canvas();

    static Rect screenRect(const SceneObject& o) {
        const auto c = o.getComponent<RectTransform>()->worldCorners();
        return Rect::fromMinMax(c[0].x, c[0].y, c[2].x, c[2].y);
    }

    SceneObject& item(const std::string& name, SceneObject& parent, float preferredHeight) {
        SceneObject& o = widget(name, parent, {}, {10, 10});
        o.addComponent<LayoutElement>().preferredHeight = preferredHeight;
        return o;
    }
};

void expectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

}  // namespace

TEST_F(LayoutGroups, VerticalGroupPlacesChildrenWithPaddingAndSpacing) {
    // 300 x 410 in the middle of the screen: x 250..550, y 95..505.
    SceneObject& list = widget("List", root, {}, {300, 410});
    auto& group = list.addComponent<VerticalLayoutGroup>();
    group.padding = {10, 20, 30, 40};
    group.spacing = 5;
    group.childForceExpandHeight = false;
    SceneObject& a = item("A", list, 50);
    SceneObject& hidden = item("Hidden", list, 500);
    hidden.setActive(false);
    SceneObject& b = item("B", list, 60);
    SceneObject& ignored = item("Ignored", list, 500);
    ignored.getComponent<LayoutElement>()->ignoreLayout = true;
    SceneObject& c = item("C", list, 70);
    step();

    // Widths fill the inner 270 (forced to expand); heights are the preferred ones from the top.
    expectRect(screenRect(a), {260, 425, 270, 50}, "A");
    expectRect(screenRect(b), {260, 360, 270, 60}, "B");
    expectRect(screenRect(c), {260, 285, 270, 70}, "C");
    expectRect(screenRect(ignored), {395, 295, 10, 10}, "ignored stays where it was");
    EXPECT_FLOAT_EQ(LayoutUtility::getPreferredSize(*list.getComponent<RectTransform>(), 1),
                    70 + 50 + 60 + 70 + 2 * 5);

    // Forced to expand, the children share the 150 left over equally.
    group.childForceExpandHeight = true;
    step();
    expectRect(screenRect(a), {260, 375, 270, 100}, "A expanded");
    expectRect(screenRect(b), {260, 260, 270, 110}, "B expanded");
    expectRect(screenRect(c), {260, 135, 270, 120}, "C expanded");

    // A child coming back joins the layout at the next frame without any call.
    group.childForceExpandHeight = false;
    hidden.getComponent<LayoutElement>()->preferredHeight = 20;
    hidden.setActive(true);
    step();
    expectRect(screenRect(hidden), {260, 400, 270, 20}, "Hidden shown");
    expectRect(screenRect(b), {260, 335, 270, 60}, "B after Hidden");

    // Reversed, bottom-aligned and not controlling heights: children keep their own size.
    group.reverseArrangement = true;
    group.childControlHeight = false;
    group.childAlignment = TextAnchor::LowerLeft;
    LayoutRebuilder::forceRebuildLayoutImmediate(*list.getComponent<RectTransform>());
    // The column of 70 + 60 + 20 + 50 + 3 x 5 sits on the 40 bottom padding: C first, A last.
    expectRect(screenRect(c), {260, 280, 270, 70}, "C reversed");
    expectRect(screenRect(a), {260, 135, 270, 50}, "A reversed");
}

TEST_F(LayoutGroups, GridWithAFixedColumnCount) {
    // 300 x 300: x 250..550, y 150..450.
    SceneObject& grid = widget("Grid", root, {}, {300, 300});
    auto& g = grid.addComponent<GridLayoutGroup>();
    g.padding = {5, 0, 5, 0};
    g.cellSize = {50, 40};
    g.spacing = {10, 5};
    g.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g.constraintCount = 2;
    std::vector<SceneObject*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&widget("Cell" + std::to_string(i), grid));
    step();
    for (int i = 0; i < 5; ++i) {
        const float x = 255.0f + 60 * (i % 2), top = 445.0f - 45 * (i / 2);
        expectRect(screenRect(*cells[i]), {x, top - 40, 50, 40}, "cell " + std::to_string(i));
    }
    const auto& rt = *grid.getComponent<RectTransform>();
    EXPECT_FLOAT_EQ(LayoutUtility::getPreferredSize(rt, 0), 5 + 2 * 60 - 10);
    EXPECT_FLOAT_EQ(LayoutUtility::getPreferredSize(rt, 1), 5 + 3 * 45 - 5);

    // From the top right, filling columns first.
    g.startCorner = GridLayoutGroup::Corner::UpperRight;
    g.startAxis = GridLayoutGroup::Axis::Vertical;
    step();
    // Columns of 3 rows (5 cells over 2 columns): cell 0 top right, cell 1 below it, cell 3 at
    // the top of the left column.
    expectRect(screenRect(*cells[0]), {315, 405, 50, 40}, "cell 0 from the right");
    expectRect(screenRect(*cells[1]), {315, 360, 50, 40}, "cell 1 below");
    expectRect(screenRect(*cells[3]), {255, 405, 50, 40}, "cell 3 left column");

    // A count below 1 is replaced by 1, with a warning.
    g.constraintCount = 0;
    step();
    EXPECT_TRUE(log.contains("GridLayoutGroup Grid: constraint count 0 is below 1, using 1"));
    EXPECT_FLOAT_EQ(LayoutUtility::getPreferredSize(rt, 0), 5 + 50);
}

TEST_F(LayoutGroups, ContentSizeFitterGrowsWithItsChildren) {
    SceneObject& content = widget("Content", root, {}, {200, 10});
    auto& rt = *content.getComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = rt.pivot = {0.5f, 1};
    auto& group = content.addComponent<VerticalLayoutGroup>();
    group.spacing = 10;
    group.childForceExpandHeight = false;
    content.addComponent<ContentSizeFitter>().verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 3; ++i) item("Row" + std::to_string(i), content, 40);
    step();
    EXPECT_FLOAT_EQ(rt.rect().height, 3 * 40 + 2 * 10);
    expectRect(screenRect(content), {300, 600 - 140, 200, 140}, "grows down from its top");

    SceneObject& added = item("Added", content, 40);
    step();
    EXPECT_FLOAT_EQ(rt.rect().height, 4 * 40 + 3 * 10);
    expectRect(screenRect(added), {300, 600 - 190, 200, 40}, "the new row is placed last");
    added.setActive(false);
    step();
    EXPECT_FLOAT_EQ(rt.rect().height, 140);

    // A text sizes itself as the font it is drawn with (the system font here) measures it.
    SceneObject& label = object("Label", &root.transform());
    label.addComponent<RectTransform>();
    Text& text = label.addComponent<Text>();
    text.text = "Hello\nall";
    text.fontSize = 20;
    auto& fitter = label.addComponent<ContentSizeFitter>();
    fitter.horizontalFit = fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    const TrueTypeFont* font = TrueTypeFont::systemDefault();
    ASSERT_NE(font, nullptr) << "fonts-dejavu-core provides the system font";
    step();
    EXPECT_EQ(label.getComponent<RectTransform>()->rect().size(),
              Vector2(font->measureWidth("Hello", 20), 2 * font->lineHeight(20)));
    text.text = "Hi";
    step();
    EXPECT_EQ(label.getComponent<RectTransform>()->rect().size(),
              Vector2(font->measureWidth("Hi", 20), font->lineHeight(20)));
}

TEST_F(LayoutGroups, LayoutSourcesAddedOrRemovedLaterCountFromTheNextFrame) {
    // 300 x 400: the column starts at the top, y 500.
    SceneObject& list = widget("List", root, {}, {300, 400});
    auto& group = list.addComponent<VerticalLayoutGroup>();
    group.childForceExpandHeight = false;
    SceneObject& a = widget("A", list);
    SceneObject& b = widget("B", list);
    step();
    expectRect(screenRect(a), {250, 500, 300, 0}, "A without a source");

    // An element on A, a nested group on B (sized by its own child), both added after the
    // first layout.
    auto& element = a.addComponent<LayoutElement>();
    element.preferredHeight = 50;
    b.addComponent<VerticalLayoutGroup>().childForceExpandHeight = false;
    item("Inner", b, 30);
    step();
    expectRect(screenRect(a), {250, 450, 300, 50}, "A with its element");
    expectRect(screenRect(b), {250, 420, 300, 30}, "B sized by its nested group");

    // Removing the element and hiding the nested group's child put them back.
    Object::destroy(&element);
    SceneObject::find("Inner")->setActive(false);
    step(2);
    expectRect(screenRect(a), {250, 500, 300, 0}, "A without its element");
    expectRect(screenRect(b), {250, 500, 300, 0}, "B with an empty group");
}
