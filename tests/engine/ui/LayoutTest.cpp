#include "UiFixture.h"

#include "engine/core/SceneList.h"
#include "engine/ui/LayoutComponent.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayout.h"

using namespace engine;
using uitest::UiFixture;

namespace {

class Layout : public UiFixture {};

void expectRect(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
    EXPECT_NEAR(actual.width, expected.width, 1e-3);
    EXPECT_NEAR(actual.height, expected.height, 1e-3);
}

TEST_F(Layout, TheCanvasCoversTheLogicalScreen) {
    EXPECT_EQ(canvas->position(), Vec3(540, 960, 0));
    expectRect(worldBounds(*canvas), Screen::fullScreen());
    auto& nested = createCanvas(scene(), "Nested", canvas);
    expectRect(worldBounds(nested), Screen::fullScreen());
}

TEST_F(Layout, AnchorsPivotAndSizePlaceTheRect) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        Rect world;
    } cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {490, 935, 100, 50}},
        {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {100, 50}, {-10, 20}, {970, 20, 100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -100}, {0, 0}, {20, 50, 1040, 1820}},
        {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 200}, {0, -30}, {0, 1690, 1080, 200}},
        {"left half, pivot low", {0, 0}, {0.5f, 1}, {0, 0}, {0, 0}, {5, 5}, {5, 5, 540, 1920}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& o = scene().createObject(c.name, canvas);
        o.enableRect();
        o.setAnchors(c.anchorMin, c.anchorMax);
        o.setPivot(c.pivot);
        o.setSizeDelta(c.sizeDelta);
        o.setAnchoredPosition(c.anchored);
        expectRect(worldBounds(o), c.world);
        // The world position is the pivot's, and setting it back is stable.
        Vec3 p = o.position();
        o.setPosition(p);
        EXPECT_NEAR(o.anchoredPosition().x, c.anchored.x, 1e-3);
        EXPECT_NEAR(o.anchoredPosition().y, c.anchored.y, 1e-3);
    }
}

TEST_F(Layout, APanelFittedToTheSafeAreaCoversIt) {
    Rect areas[] = {Screen::fullScreen(), {0, 80, 1080, 1760}, {30, 0, 1020, 1850}};
    for (Rect area : areas) {
        Screen::setSafeArea(area);
        Rect safe = Screen::safeArea();
        auto& panel = rectObject("PanelGame", {0, 0}, {0, 0});
        panel.setAnchors({safe.x / Screen::width, safe.y / Screen::height},
                         {safe.xMax() / Screen::width, safe.yMax() / Screen::height});
        expectRect(worldBounds(panel), area);
    }
}

TEST(ScreenSafeArea, IsClampedAndReadFromTheSetting) {
    Screen::setSafeArea({-50, 100, 2000, 5000});
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 100, 1080, 1820}));
    Settings s;
    s.set("screen.safe_area", "0,60,1080,1800");
    ASSERT_TRUE(Screen::loadSafeAreaSetting(s));
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 60, 1080, 1800}));
    for (const char* bad : {"0,60,1080", "a,b,c,d", "0,0,0,100", "0,0,10,10x"}) {
        s.set("screen.safe_area", bad);
        EXPECT_FALSE(Screen::loadSafeAreaSetting(s)) << bad;
    }
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 60, 1080, 1800})); // bad values leave it
    Screen::resetSafeArea();
    EXPECT_EQ(Screen::safeArea(), Screen::fullScreen());
}

TEST_F(Layout, TheMainCameraTakesScreenPointsIntoTheWorld) {
    Camera* camera = Camera::main(scene());
    ASSERT_NE(camera, nullptr);
    struct Case {
        Vec2 cameraAt;
        float size;
        Vec2 screen;
        Vec3 world;
    } cases[] = {
        {{540, 960}, 960, {0, 0}, {0, 0, 0}},           {{540, 960}, 960, {1080, 1920}, {1080, 1920, 0}},
        {{540, 960}, 960, {100, 1500}, {100, 1500, 0}}, {{0, 0}, 960, {540, 960}, {0, 0, 0}},
        {{0, 0}, 480, {1080, 1920}, {270, 480, 0}},
    };
    for (auto& c : cases) {
        camera->gameObject().setPosition({c.cameraAt, -10});
        camera->setOrthographicSize(c.size);
        EXPECT_EQ(camera->screenToWorld(c.screen), c.world);
        EXPECT_EQ(camera->worldToScreen(c.world), c.screen);
    }
    camera->gameObject().setActive(false);
    EXPECT_EQ(Camera::main(scene()), nullptr);
}

class ScrollList : public UiFixture {
public:
    ScrollList() {
        view = &image("ScrollView", {0, 0}, {600, 500}).gameObject();
        scroll = &view->addComponent<ScrollRect>();
        content = &rectObject("Content", {0, 0}, {0, 0}, view);
        content->setAnchors({0, 1}, {1, 1});
        content->setPivot({0.5f, 1});
        layout = &content->addComponent<VerticalLayout>();
        layout->setSpacing(10);
        layout->setPadding({0, 0, 20, 20});
    }
    void addRows(int n) {
        for (int i = 0; i < n; ++i)
            button("Row" + std::to_string(content->childCount()), {0, 0}, {500, 100}, content);
    }
    // Where a row's top edge is, in world space.
    float rowTop(int index) { return worldBounds(*content->child(static_cast<std::size_t>(index))).yMax(); }
    void drag(Vec2 from, Vec2 to) {
        input().queueTouch(1, TouchPhase::Began, screenAt(from));
        frames(1);
        input().queueTouch(1, TouchPhase::Moved, screenAt(to));
        frames(1);
        input().queueTouch(1, TouchPhase::Ended, screenAt(to));
        frames(1);
    }

    GameObject* view = nullptr;
    ScrollRect* scroll = nullptr;
    GameObject* content = nullptr;
    VerticalLayout* layout = nullptr;
};

TEST_F(ScrollList, RowsStackTopDownAndTheContentFollowsThem) {
    addRows(3);
    frames(1);
    float viewTop = 960 + 250;
    EXPECT_FLOAT_EQ(content->rectSize().y, 20 + 3 * 100 + 2 * 10 + 20);
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(rowTop(i), viewTop - 20 - i * 110.0f);
    // A row destroyed this frame leaves the layout at once.
    scene().destroy(*content->child(0));
    UiSystem::layout(scene());
    EXPECT_FLOAT_EQ(rowTop(1), viewTop - 20);
    EXPECT_FLOAT_EQ(content->rectSize().y, 20 + 2 * 100 + 10 + 20);
}

TEST_F(ScrollList, DraggingScrollsWithinTheContentAndSuppressesTheClick) {
    addRows(10); // 20 + 1000 + 90 + 20 = 1130 high in a 500 view
    frames(1);
    EXPECT_FLOAT_EQ(scroll->maxOffset(), 630);
    drag({0, 0}, {0, 300});
    EXPECT_FLOAT_EQ(scroll->offset(), 300);
    drag({0, 0}, {0, 2000});
    EXPECT_FLOAT_EQ(scroll->offset(), 630);
    EXPECT_FLOAT_EQ(worldBounds(*content).y, 960 - 250); // the bottom rests on the view's
    drag({0, 200}, {0, -2000});
    EXPECT_FLOAT_EQ(scroll->offset(), 0);
    EXPECT_TRUE(clicks.empty());
    drag({0, 0}, {0, 10}); // under the threshold: a click, no scroll
    EXPECT_FLOAT_EQ(scroll->offset(), 0);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(ScrollList, RowsOutsideTheViewTakeNoTaps) {
    addRows(10);
    button("Below", {0, -400}, {600, 200}); // under the view, where row 7 would be drawn
    frames(1);
    ASSERT_LT(rowTop(7), 960 - 250.0f);
    tap({0, -400});
    EXPECT_EQ(clicks, std::vector<std::string>{"Below"});
    auto clip = ScrollRect::clipFor(*content->child(7));
    ASSERT_TRUE(clip);
    expectRect(*clip, {240, 710, 600, 500});
}

TEST_F(ScrollList, AShorterContentStaysAtTheTop) {
    addRows(2);
    frames(1);
    EXPECT_EQ(scroll->maxOffset(), 0);
    drag({0, 0}, {0, 300});
    EXPECT_EQ(scroll->offset(), 0);
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 1);
}

// The inner list of a row sizes that row before the outer list stacks it,
// in the same pass, though the outer list was made first.
TEST_F(ScrollList, ANestedListsHeightFeedsTheListAroundIt) {
    addRows(1);
    GameObject& row = rectObject("Nested", {0, 0}, {500, 0}, content);
    row.setPivot({0.5f, 1});
    auto& inner = row.addComponent<VerticalLayout>();
    inner.setSpacing(5);
    for (int i = 0; i < 3; ++i)
        rectObject("Inner" + std::to_string(i), {0, 0}, {400, 50}, &row);
    addRows(1);
    UiSystem::layout(scene());
    EXPECT_FLOAT_EQ(row.rectSize().y, 3 * 50 + 2 * 5);
    EXPECT_FLOAT_EQ(content->rectSize().y, 20 + 100 + 160 + 100 + 2 * 10 + 20);
    EXPECT_FLOAT_EQ(rowTop(2), 960 + 250 - 20 - 100 - 10 - 160 - 10);
}

// Only enabled lists that are shown take part; a destroyed one leaves the
// scene's list of layout components.
TEST_F(ScrollList, HiddenDisabledAndDestroyedListsAreLeftOut) {
    addRows(2);
    UiSystem::layout(scene());
    auto& layouts = SceneList<LayoutComponent>::of(scene());
    ASSERT_EQ(layouts.items().size(), 2u); // the list and the scroll view
    addRows(1);
    const float unplaced = rowTop(2);
    const float height = content->rectSize().y;
    for (auto hide : {+[](GameObject&o, VerticalLayout&) { o.setActive(false); },
                      +[](GameObject&, VerticalLayout&l) { l.setEnabled(false); }}) {
        hide(*view, *layout);
        UiSystem::layout(scene());
        EXPECT_FLOAT_EQ(rowTop(2), unplaced);
        EXPECT_FLOAT_EQ(content->rectSize().y, height);
        view->setActive(true);
        layout->setEnabled(true);
    }
    UiSystem::layout(scene());
    EXPECT_FLOAT_EQ(rowTop(2), rowTop(1) - 110);
    scene().destroy(*content);
    frames(1);
    EXPECT_EQ(layouts.items().size(), 1u);
}

} // namespace
