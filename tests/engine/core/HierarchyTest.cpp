/*
 * Checks the scene's object tree: lookup by path and name, sibling order, reparenting, rect
 * layout, templates and the active state. Tests build a small tree through the fixture's scene,
 * change it and compare the result with values that can be worked out by hand. Objects go under
 * the scene root unless a parent is passed, and creation order gives hierarchy order, which
 * decides between objects of the same name. destroy() leaves an object in place until a frame
 * ends, so tests that need it gone run a frame first.
 */
#include "EngineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;
using enginetest::EngineFixture;
using enginetest::Probe;

namespace {

using Hierarchy = EngineFixture;

// Joins the names without a separator, so with one-letter names the string is the sibling order
// itself, such as "bcad".
std::string childNames(const GameObject& o) {
    std::string out;
    for (auto& c : o.children())
        out += c->name();
    return out;
}

void expectNear(Vec3 a, Vec3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3) << what;
    EXPECT_NEAR(a.z, b.z, 1e-3) << what;
}

// The TextExp under exp2 is created first, and exp1 is hidden. A lookup that skipped hidden
// objects or took the earliest created match would return the wrong text. An empty path gives the
// starting object itself.
TEST_F(Hierarchy, FindByPathTakesTheFirstChildOfEachNameHiddenOnesToo) {
    GameObject& header = scene().createObject("ImageHeader");
    GameObject& exp1 = scene().createObject("ImageExp", &header);
    GameObject& exp2 = scene().createObject("ImageExp", &header);
    scene().createObject("TextExp", &exp2);
    GameObject& text1 = scene().createObject("TextExp", &exp1);
    exp1.setActive(false);

    EXPECT_EQ(header.find("ImageExp/TextExp"), &text1);
    EXPECT_EQ(scene().root().find("ImageHeader/ImageExp/TextExp"), &text1);
    EXPECT_EQ(header.find("ImageExp/Missing"), nullptr);
    EXPECT_EQ(header.find("TextExp"), nullptr) << "only direct children";
    EXPECT_EQ(header.find(""), &header);
}

// The first two candidates are hidden in different ways, one through its parent and one by its own
// flag, so the search must go by the state in the hierarchy.
TEST_F(Hierarchy, FindGlobalSearchesActiveObjectsOnly) {
    GameObject& hiddenPanel = scene().createObject("Panel");
    scene().createObject("CanvasGacha", &hiddenPanel);
    hiddenPanel.setActive(false);
    GameObject& hiddenDirect = scene().createObject("CanvasGacha");
    hiddenDirect.setActive(false);
    EXPECT_EQ(scene().findGlobal("CanvasGacha"), nullptr);

    GameObject& shown = scene().createObject("CanvasGacha", &scene().createObject("Other"));
    EXPECT_EQ(scene().findGlobal("CanvasGacha"), &shown);
    hiddenPanel.setActive(true);
    EXPECT_EQ(scene().findGlobal("CanvasGacha"), hiddenPanel.child(0)) << "first in hierarchy order";
}

// The first name may match anywhere in the scene, and a later name is sought among all descendants
// of the match before it, not just its children.
TEST_F(Hierarchy, FindTargetStartsAnywhereThenSearchesDescendants) {
    GameObject& panel = scene().createObject("PanelGame");
    GameObject& header = scene().createObject("ImageHeader", &panel);
    GameObject& frame = scene().createObject("LayoutFrame", &header);
    // Lies a level deeper than its namesake but under an earlier child, so a depth-first walk
    // meets it first. A breadth-first walk would return the other.
    GameObject& stage = scene().createObject("TextStage", &frame);
    scene().createObject("TextStage", &header); // a direct child, but later in hierarchy order
    GameObject& other = scene().createObject("Other");
    GameObject& otherHeader = scene().createObject("ImageHeader", &other);
    panel.setActive(false);
    EXPECT_EQ(scene().findTarget("ImageHeader"), &header) << "hidden objects count";
    EXPECT_EQ(scene().findTarget("PanelGame/ImageHeader/TextStage"), &stage)
        << "a layout frame in between is passed over; the first in hierarchy order wins";
    EXPECT_EQ(scene().findTarget("PanelGame/TextStage"), &stage);
    EXPECT_EQ(scene().findTarget("ImageHeader/LayoutFrame/TextStage"), &stage);
    EXPECT_EQ(scene().findTarget("Other/ImageHeader"), &otherHeader) << "only below the name before";
    EXPECT_EQ(scene().findTarget("Other/TextStage"), nullptr);
    EXPECT_EQ(scene().findTarget("LayoutFrame/ImageHeader"), nullptr) << "never above it";
    EXPECT_EQ(scene().findTarget("PanelGame/"), nullptr);
    EXPECT_EQ(scene().findTarget("Nowhere"), nullptr);
}

// The index is the child's place after the move. Moving a to 2 takes it out, leaving bcd, and puts
// it back at 2 to give bcad. With four children, 99 is clamped to 3 and -5 to 0.
TEST_F(Hierarchy, SiblingIndexInsertsAndClamps) {
    struct Case {
        const char* moved;
        int index;
        const char* order;
    };
    const Case cases[] = {
        {"a", 2, "bcad"}, {"d", 0, "dabc"}, {"b", 99, "acdb"}, {"c", -5, "cabd"}, {"b", 1, "abcd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.moved) + " to " + std::to_string(c.index));
        GameObject& parent = scene().createObject("Parent");
        for (const char* n : {"a", "b", "c", "d"})
            scene().createObject(n, &parent);
        GameObject* moved = parent.find(c.moved);
        moved->setSiblingIndex(c.index);
        EXPECT_EQ(childNames(parent), c.order);
        EXPECT_EQ(parent.child(static_cast<std::size_t>(moved->siblingIndex())), moved);
        scene().destroy(parent);
    }
    frames(1);
}

TEST_F(Hierarchy, ReparentingAppendsLastAndKeepsLocalOrWorldPlacement) {
    GameObject& from = scene().createObject("From");
    from.setLocalPosition({100, 0, 0});
    from.setLocalScale({2, 2, 1});
    from.setLocalRotation(90);
    GameObject& to = scene().createObject("To");
    to.setLocalPosition({-50, 50, 0});
    to.setLocalScale({0.5f, 0.5f, 1});
    to.setLocalRotation(-30);
    scene().createObject("Existing", &to);

    for (KeepPlacement keep : {KeepPlacement::World, KeepPlacement::Local}) {
        SCOPED_TRACE(keep == KeepPlacement::World ? "world" : "local");
        GameObject& o = scene().createObject("O", &from);
        o.setLocalPosition({10, 0, 0});
        o.setLocalScale({1, 3, 1});
        o.setLocalRotation(15);
        // 10 along x is scaled to 20, turned onto the y axis and added to From's (100, 0, 0),
        // which gives (100, 20, 0).
        expectNear(o.position(), {100, 20, 0}, "scaled by 2 and turned by 90 degrees");
        const Vec3 world = o.position(), worldScale = o.lossyScale();
        const float worldRot = o.worldRotation();

        // World mode recomputes the local values: world scale (2, 6, 1) and rotation 105 become,
        // under To's scale of 0.5 and turn of -30, a local scale of (4, 12, 1) and rotation of
        // 135. Local mode keeps the local numbers and lets the object move in the world.
        o.setParent(&to, keep);
        EXPECT_EQ(o.parent(), &to);
        EXPECT_EQ(o.siblingIndex(), static_cast<int>(to.childCount()) - 1) << "appended last";
        if (keep == KeepPlacement::World) {
            expectNear(o.position(), world, "world position");
            expectNear(o.lossyScale(), worldScale, "world scale");
            EXPECT_NEAR(o.worldRotation(), worldRot, 1e-3);
        } else {
            expectNear(o.localPosition(), {10, 0, 0}, "local position");
            expectNear(o.localScale(), {1, 3, 1}, "local scale");
            EXPECT_FLOAT_EQ(o.localRotation(), 15);
            expectNear(o.position(), to.localToWorld({10, 0, 0}), "moved with its new parent");
        }
        scene().destroy(o);
        frames(1);
    }
}

TEST_F(Hierarchy, RectChildKeepsWorldPlacementUnderAnotherRect) {
    GameObject& a = scene().createObject("A");
    a.enableRect();
    a.setSizeDelta({400, 200});
    a.setLocalPosition({100, 100, 0});
    GameObject& b = scene().createObject("B");
    b.enableRect();
    b.setSizeDelta({1080, 1920});
    b.setPivot({0, 0});
    GameObject& o = scene().createObject("O", &a);
    o.enableRect();
    o.setAnchors({1, 1}, {1, 1});
    o.setAnchoredPosition({-10, -10});
    // The centred pivot puts A's top right corner at (200, 100), and the offset of -10 on both
    // axes gives (190, 90). The world position is then (290, 190).
    expectNear(o.localPosition(), {190, 90, 0}, "anchored to the top right corner");
    const Vec3 world = o.position();
    o.setParent(&b, KeepPlacement::World);
    expectNear(o.position(), world, "world position");
    // B's far corner is 1080 to the right of its pivot, so the anchored x becomes 290 - 1080 =
    // -790.
    EXPECT_NEAR(o.anchoredPosition().x, world.x - 1080, 1e-3) << "relative to the new anchor";
}

TEST_F(Hierarchy, TemplatesBuildFreshNamedCopies) {
    int outerCalls = 0;
    int* outer = &outerCalls; // an outer reference, captured when the template is made
    struct Counter : Component {
        Handle<GameObject> label;
        int* outer = nullptr;
    };
    // The builder runs once for each instantiate call, so the label is new each time, while the
    // captured pointer stays the same.
    TemplateRef popup = makeTemplate("ImageMsgBox", [outer](GameObject& root) {
        GameObject& label = root.scene().createObject("Text", &root);
        auto& c = root.addComponent<Counter>();
        c.label = Handle<GameObject>(label);
        c.outer = outer;
    });
    GameObject& parent = scene().createObject("Canvas");
    GameObject& first = scene().instantiate(popup, &parent);
    GameObject& second = scene().instantiate(popup, &parent);
    EXPECT_EQ(first.name(), "ImageMsgBox(Clone)");
    EXPECT_EQ(parent.find("ImageMsgBox(Clone)"), &first);
    EXPECT_EQ(second.siblingIndex(), 1);
    EXPECT_EQ(first.getComponent<Counter>()->label.get(), first.find("Text"))
        << "inner references are the copy's";
    EXPECT_EQ(second.getComponent<Counter>()->label.get(), second.find("Text"));
    EXPECT_EQ(first.getComponent<Counter>()->outer, outer);
    scene().destroy(first);
    frames(1);
    GameObject& third = scene().instantiate(popup);
    EXPECT_EQ(third.parent(), &scene().root());
    EXPECT_EQ(childNames(third), "Text") << "a fresh subtree every time";
}

TEST_F(Hierarchy, AnUnsetTemplateFailsTheCallerInsteadOfCrashing) {
    EXPECT_THROW(scene().instantiate(TemplateRef{}), std::invalid_argument);
    // The check comes before anything is created, so no half-built object is left behind.
    EXPECT_EQ(scene().root().childCount(), 0u);
}

} // namespace

namespace {

// The cached state follows every change that can move it: an ancestor's
// flag, the object's own, and reparenting either way.
TEST_F(Hierarchy, ActiveInHierarchyFollowsAncestorsAndReparenting) {
    GameObject& a = scene().createObject("A");
    GameObject& b = scene().createObject("B", &a);
    GameObject& c = scene().createObject("C", &b);
    GameObject& hidden = scene().createObject("Hidden");
    hidden.setActive(false);
    // The steps build on each other, so their order matters. Flags are kept through changes
    // elsewhere: c's own flag, cleared in the leaf step, still hides it after b has moved back
    // under a.
    struct Step {
        const char* what;
        std::function<void()> act;
        bool a, b, c;
    } steps[] = {
        {"all shown", [] {}, true, true, true},
        {"root hidden", [&] { a.setActive(false); }, false, false, false},
        {"middle hidden under a hidden root", [&] { b.setActive(false); }, false, false, false},
        {"root shown, middle still hidden", [&] { a.setActive(true); }, true, false, false},
        {"middle shown", [&] { b.setActive(true); }, true, true, true},
        {"middle moved under a hidden object", [&] { b.setParent(&hidden); }, true, false, false},
        {"that object shown", [&] { hidden.setActive(true); }, true, true, true},
        {"leaf hidden itself", [&] { c.setActive(false); }, true, true, false},
        {"middle moved back", [&] { b.setParent(&a); }, true, true, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        EXPECT_EQ(a.activeInHierarchy(), s.a);
        EXPECT_EQ(b.activeInHierarchy(), s.b);
        EXPECT_EQ(c.activeInHierarchy(), s.c);
    }
}

// A rect child's position reads its parent's pivot and size; it must follow
// when they change after the child was placed.
TEST_F(Hierarchy, RectPositionFollowsItsParentsPivotAndRect) {
    GameObject& parent = scene().createObject("Parent");
    GameObject& child = scene().createObject("Child", &parent);
    child.enableRect();
    child.setAnchoredPosition({5, 7});
    expectNear(child.localPosition(), {5, 7, 0}, "parent without a rect: a point");
    parent.enableRect();
    parent.setSizeDelta({200, 100});
    expectNear(child.localPosition(), {5, 7, 0}, "centred anchor on a centred pivot");
    // Measured from the corner pivot, the centred anchor lies at (100, 50) in the 200 by 100
    // parent. Adding the offset (5, 7) gives (105, 57), without a call on the child.
    parent.setPivot({0, 0});
    expectNear(child.localPosition(), {105, 57, 0}, "the pivot moved to the corner");
    child.setAnchors({1, 1}, {1, 1});
    expectNear(child.localPosition(), {205, 107, 0}, "anchored to the far corner");
    GameObject& other = scene().createObject("Other");
    other.enableRect();
    other.setSizeDelta({50, 50});
    // For a rect child, Local keeps the anchors and the anchored offset, not the local position.
    // Other's top right corner is (25, 25) from its centred pivot, so (205, 107) becomes (30, 32).
    child.setParent(&other, KeepPlacement::Local);
    expectNear(child.localPosition(), {30, 32, 0}, "under a centred parent half the size");
}

} // namespace
