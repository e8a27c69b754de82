// Templates and instantiation: creation calls inside the call, Refs remapped to the copy.
#include <gtest/gtest.h>

#include "engine/core/instantiate.h"
#include "tests/support/sceneFixture.h"

using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;
using testing_support::Journal;
using testing_support::Recorder;

namespace {

// The fields cover a Ref to a component, a Ref to an object, Refs held in a vector and a plain
// value, so copying one Linker shows how each is treated.
struct Linker : engine::Behaviour {
    Ref<Transform> inside;
    // Whether this is remapped depends on its target, not on the field: one test points it at a
    // separate object, another at the Linker's own object.
    Ref<SceneObject> outside;
    std::vector<Ref<Recorder>> list;
    int value = 0;
};

class Instantiation : public testing_support::SceneFixture {
  protected:
};

}  // namespace

TEST_F(Instantiation, CopyRunsAwakeAndEnableInsideTheCallAndStartLater) {
    auto& tpl = SceneObject::createTemplate("Enemy");
    // The label is copied along with the journal pointer, so the copy's lines begin with "copy:"
    // although its object is named "Enemy (Clone)".
    tpl.addComponent<Recorder>(&journal, "copy");
    EXPECT_TRUE(journal.lines.empty()) << "templates receive no calls";
    SceneObject& copy = engine::instantiate(tpl, Vector3(1, 2, 3), engine::Quaternion::identity());
    // Read before any step, so both calls must have run before instantiate returned.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"copy:awake", "copy:onEnable"}));
    EXPECT_EQ(copy.name(), "Enemy (Clone)");
    EXPECT_EQ(copy.transform().position(), Vector3(1, 2, 3));
    EXPECT_TRUE(copy.activeInHierarchy());
    journal.clear();
    // A frame of 0.001 s is shorter than the 0.02 s physics step, so no fixedUpdate line appears
    // between start and update.
    step(1, 0.001f);
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"copy:start", "copy:update", "copy:lateUpdate"}));
}

TEST_F(Instantiation, RefsInsideTheTemplatePointToTheCopyAndOutsideRefsAreKept) {
    auto& world = object("world");
    auto& tpl = SceneObject::createTemplate("Root");
    auto& child = SceneObject::createTemplate("Hand", &tpl.transform());
    auto& rec = child.addComponent<Recorder>();
    auto& link = tpl.addComponent<Linker>();
    link.inside = child.transform();
    link.outside = world;
    // The same recorder is listed twice: both entries must lead to one copied component, not to
    // two.
    link.list = {Ref<Recorder>(rec), Ref<Recorder>(rec)};
    link.value = 7;

    SceneObject& copy = engine::instantiate(tpl, Vector3::zero(), engine::Quaternion::identity());
    auto* copied = copy.getComponent<Linker>();
    ASSERT_NE(copied, nullptr);
    // Only the root's name gains " (Clone)"; parts below it keep theirs, so they can be found by
    // the template's names.
    Transform* copiedHand = copy.transform().find("Hand");
    ASSERT_NE(copiedHand, nullptr);
    EXPECT_EQ(copied->inside.get(), copiedHand);
    EXPECT_EQ(copied->outside.get(), &world);
    EXPECT_EQ(copied->value, 7);
    ASSERT_EQ(copied->list.size(), 2u);
    EXPECT_EQ(copied->list[0].get(), copiedHand->sceneObject().getComponent<Recorder>());
    EXPECT_EQ(copied->list[1].get(), copied->list[0].get());
    EXPECT_EQ(link.inside.get(), &child.transform()) << "the template is untouched";
}

TEST_F(Instantiation, InactiveTemplatePartsStayInactiveAndCopyUnderParent) {
    auto& holder = object("holder");
    holder.transform().setPosition(Vector3(10, 0, 0));
    auto& tpl = SceneObject::createTemplate("Pickup");
    auto& hidden = SceneObject::createTemplate("Glow", &tpl.transform());
    hidden.setActive(false);
    hidden.addComponent<Recorder>(&journal);

    SceneObject& copy = engine::instantiate(tpl, &holder.transform());
    EXPECT_EQ(copy.transform().parent(), &holder.transform());
    // This overload takes no pose, so the template's local position (0, 0, 0) is applied relative
    // to the holder: 10 + 0 = 10 on x. Keeping the world position instead would give 0.
    EXPECT_EQ(copy.transform().position(), Vector3(10, 0, 0));
    Transform* glow = copy.transform().find("Glow");
    ASSERT_NE(glow, nullptr);
    EXPECT_FALSE(glow->sceneObject().activeSelf());
    EXPECT_TRUE(journal.lines.empty());
    // Awake was put off, not dropped: the first activation runs it, then onEnable, before
    // setActive returns.
    glow->sceneObject().setActive(true);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"Glow:awake", "Glow:onEnable"}));
}

TEST_F(Instantiation, AnObjectCreatedUnderATemplateIsPartOfIt) {
    auto& tpl = SceneObject::createTemplate("Mission Entry");
    // Plain create is used on purpose: the parent alone makes the new object part of the template
    // and keeps it out of the scene.
    SceneObject& label = SceneObject::create("Name", &tpl.transform());
    label.addComponent<Recorder>(&journal, "label");
    EXPECT_EQ(label.transform().parent(), &tpl.transform());
    EXPECT_TRUE(label.isTemplate());
    EXPECT_EQ(label.scene(), nullptr);
    EXPECT_EQ(SceneObject::find("Name"), nullptr) << "not in the live scene";
    EXPECT_TRUE(journal.lines.empty()) << "template parts receive no calls";

    // Every copy has a part of its own.
    SceneObject& first = engine::instantiate(tpl, Vector3::zero(), engine::Quaternion::identity());
    SceneObject& second = engine::instantiate(tpl, Vector3::zero(), engine::Quaternion::identity());
    Transform* firstLabel = first.transform().find("Name");
    Transform* secondLabel = second.transform().find("Name");
    ASSERT_NE(firstLabel, nullptr);
    ASSERT_NE(secondLabel, nullptr);
    EXPECT_NE(firstLabel, secondLabel);
    EXPECT_NE(firstLabel, &label.transform());
    EXPECT_TRUE(firstLabel->sceneObject().activeInHierarchy());
    // The pairs don't interleave, because the first copy finishes its creation calls before the
    // second is made.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"label:awake", "label:onEnable",
                                                       "label:awake", "label:onEnable"}));
    // Copies are not attached to their template, so the label is still its only child.
    EXPECT_EQ(tpl.transform().childCount(), 1);
}

TEST_F(Instantiation, CloningALiveObjectAndAComponent) {
    auto& live = object("live");
    auto& link = live.addComponent<Linker>();
    link.outside = live;  // a self link is inside the hierarchy
    // Given a component, instantiate clones the whole object that carries it and returns the
    // matching component of the clone.
    Linker& copy = engine::instantiate(link);
    EXPECT_NE(&copy, &link);
    EXPECT_EQ(copy.outside.get(), &copy.sceneObject());
}

// Holders of links to classes they only declare can still be copied (and so instantiated).
struct DeclaredOnly;
// DeclaredOnly is never defined here, so compiling the copy and move below is itself part of the
// test: neither may need the full type.
struct HoldsDeclaredOnly {
    Ref<DeclaredOnly> link;
};
TEST(RefOfIncompleteClass, CopiesAndMovesWithoutTheDefinition) {
    HoldsDeclaredOnly a;
    HoldsDeclaredOnly b = a;
    HoldsDeclaredOnly c = std::move(b);
    // A Ref that was never assigned tests false, and stays so through the copy and the move.
    EXPECT_FALSE(c.link);
}
