/*
 * Runs small scripts through a ScriptRunner with the UI commands added and compares the printed
 * text with what is expected, letter for letter. Each test loads a scene first, then calls run(),
 * which returns the output of that script alone while scene and frame count carry on to the next
 * call. A command that works prints nothing unless it is asked for a text; one that cannot work
 * prints a line starting with "error:" and the script goes on. Handlers that record into local
 * vectors show what the widgets themselves heard.
 */
#include "UiFixture.h"

#include "app/DemoScene.h"
#include "engine/headless/ScriptRunner.h"
#include "engine/headless/UiCommands.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <sstream>

using namespace engine;

namespace {

// The runner on an engine whose scene the test builds.
class Commands : public ::testing::Test {
public:
    // The engine takes ownership of the clock, but the runner needs it too, so the plain pointer
    // is fetched before the move. It is valid as long as the engine lives.
    Commands() {
        auto owned = std::make_unique<ManualClock>();
        clock = owned.get();
        engine = std::make_unique<Engine>(EngineConfig{std::move(owned), 50});
        runner = std::make_unique<ScriptRunner>(*engine, *clock, out);
        addUiCommands(*runner);
        Log::instance().setEchoToStderr(false);
    }
    // The log is shared by the whole process, so the echo is turned on again for the tests that
    // follow.
    ~Commands() override { Log::instance().setEchoToStderr(true); }

    // Clearing the stream first makes each result hold only its own script's output. runText is
    // expected to return true even for scripts full of failing commands: their errors are output,
    // not a failed run.
    std::string run(std::string_view script) {
        out.str("");
        EXPECT_TRUE(runner->runText(script));
        return out.str();
    }

    ManualClock* clock = nullptr;
    std::unique_ptr<Engine> engine;
    std::ostringstream out;
    // Declared after the engine and the stream it refers to, so it is destroyed before them.
    std::unique_ptr<ScriptRunner> runner;
};

TEST_F(Commands, PressOnTheDemoSceneChangesItsText) {
    engine->loadScene(app::buildDemoScene);
    // Objects can be named by their bare name or by a path such as Canvas/Label. The count lives
    // in the scene, which is why the tap in the next script continues at 2.
    EXPECT_EQ(run("text TextDemo\npress ButtonDemo\ntext TextDemo\n"),
              "TextDemo = \"Press the button\"\nTextDemo = \"Pressed 1\"\n");
    // A tap on the button (top-left coordinates: the canvas centre) clicks it
    // too; one far from it does not.
    EXPECT_EQ(run("tap 540 960\ntext TextDemo\ntap 540 100\ntext TextDemo\n"),
              "TextDemo = \"Pressed 2\"\nTextDemo = \"Pressed 2\"\n");
}

TEST_F(Commands, PressReportsWhatStopsIt) {
    engine->loadScene([](Scene& scene) {
        auto& canvas = createCanvas(scene, "Canvas");
        for (const char* name : {"Shown", "Hidden", "Off", "Disabled"}) {
            auto& o = scene.createObject(name, &canvas);
            // A click renames its object, which leaves a trace in the scene: one click gives
            // "Shown!", two would give "Shown!!". The reference stays good because the scene owns
            // the object.
            o.addComponent<Button>().onClick.add([&o] { o.setName(o.name() + "!"); });
        }
        scene.findTarget("Canvas/Hidden")->setActive(false);
        scene.findTarget("Canvas/Off")->getComponent<Button>()->setInteractable(false);
        scene.findTarget("Canvas/Disabled")->getComponent<Button>()->setEnabled(false);
        scene.createObject("Plain", &canvas);
    });
    // A press that works prints nothing, so the first output line already belongs to Hidden. A
    // control that is found but blocked is reported by its full path, an object without a control
    // by the name typed.
    EXPECT_EQ(
        run("press Shown\npress Hidden\npress Off\npress Disabled\npress Plain\npress Missing\npress\n"),
        "error: press: Canvas/Hidden is not shown\n"
        "error: press: Canvas/Off is not interactable\n"
        "error: press: Canvas/Disabled is not enabled\n"
        "error: press: Plain is no control\n"
        "error: no object Missing\n"
        "error: usage: press TARGET\n");
    EXPECT_NE(engine->scene().findTarget("Canvas/Shown!"), nullptr);
}

TEST_F(Commands, TextPrintsATextOrAnInputFieldAsAJsonString) {
    engine->loadScene([](Scene& scene) {
        auto& canvas = createCanvas(scene, "Canvas");
        scene.createObject("Label", &canvas).addComponent<Text>().setText("Stage.\n\"1\"");
        auto& field = scene.createObject("Field", &canvas).addComponent<InputField>();
        // The password type masks what the field shows, but the command prints the field's real
        // text.
        field.setContentType(ContentType::Password);
        field.setText("pass");
        scene.createObject("Plain", &canvas);
    });
    // The line break and the quotes come out escaped, so one text stays on one output line
    // whatever it contains.
    EXPECT_EQ(run("text Canvas/Label\ntext Field\ntext Plain\n"),
              "Canvas/Label = \"Stage.\\n\\\"1\\\"\"\nField = \"pass\"\nerror: text: Plain has no text\n");
}

// As a drag would: the value is clamped, and the handler hears only changes.
TEST_F(Commands, SlideSetsASliderAsADragWould) {
    std::vector<float> heard;
    engine->loadScene([&heard](Scene& scene) {
        auto& canvas = createCanvas(scene, "Canvas");
        auto& slider = scene.createObject("Flavour", &canvas).addComponent<Slider>();
        slider.setRange(-3, 3);
        slider.setWholeNumbers(true);
        slider.onValueChanged.add([&heard](float v) { heard.push_back(v); });
        auto& off = scene.createObject("Off", &canvas).addComponent<Slider>();
        off.setInteractable(false);
        scene.createObject("Plain", &canvas);
    });
    // From the second step on: 2 again is no change, 9 is clamped to 3, and -1.4 is rounded to -1.
    // Four commands thus give three calls of the handler.
    EXPECT_EQ(run("slide Flavour 2\nslide Flavour 2\nslide Flavour 9\nslide Flavour -1.4\n"), "");
    EXPECT_EQ(heard, (std::vector<float>{2, 3, -1}));
    // "nan" is refused as no usable number, and so is 1e40, which is beyond the largest float,
    // about 3.4e38. Neither reaches the slider, and the handler's count stays at 3.
    EXPECT_EQ(run("slide Off 1\nslide Plain 1\nslide Flavour\nslide Flavour nan\nslide Flavour 1e40\n"),
              "error: slide: Canvas/Off is not interactable\n"
              "error: slide: Plain is no slider\n"
              "error: usage: slide TARGET VALUE\n"
              "error: usage: slide TARGET VALUE\n"
              "error: usage: slide TARGET VALUE\n");
    EXPECT_EQ(heard.size(), 3u);
}

// Typing goes through the keyboard as a player's does: the field's content
// type drops what it does not take, the limit cuts the rest, and Enter ends
// the edit. Blanks, quotes and "#" inside the JSON string are typed too.
TEST_F(Commands, TypePutsTextIntoAFieldAsThePlayerTypesIt) {
    std::vector<std::string> edits;
    engine->loadScene([&edits](Scene& scene) {
        auto& canvas = createCanvas(scene, "Canvas");
        // The explicit return type matters: without it the lambda would return a copy of the
        // field, and setInteractable on the result would not reach the one in the scene.
        auto add = [&](const char* name, ContentType type, std::size_t limit) -> InputField& {
            auto& field = scene.createObject(name, &canvas).addComponent<InputField>();
            field.setContentType(type);
            field.setCharacterLimit(limit);
            field.onEndEdit.add(
                [&edits, name](const std::string& text) { edits.push_back(name + (" " + text)); });
            return field;
        };
        // A limit of 0 means none: the 14 characters of the address all fit.
        add("Mail", ContentType::Email, 0);
        add("Password", ContentType::Password, 6);
        add("Off", ContentType::Standard, 0).setInteractable(false);
        scene.createObject("Plain", &canvas);
    });
    // Mail loses the blank. In Password the six characters p, #, blank, quote, x, quote fill the
    // limit, so nothing after them gets in. The "#" inside the string is text, the one after the
    // closing quote starts a comment.
    EXPECT_EQ(run("type Mail \"a b@example.org\"\n"
                  "type Password \"p# \\\"x\\\"９y\" # a comment\n"
                  "text Mail\ntext Password\n"),
              "Mail = \"ab@example.org\"\nPassword = \"p# \\\"x\\\"\"\n");
    EXPECT_EQ(edits, (std::vector<std::string>{"Mail ab@example.org", "Password p# \"x\""}));
    // One frame for each of the two typed texts; printing a text takes none.
    EXPECT_EQ(runner->framesRun(), 2u);
    // The first two fail on the string itself, one without quotes and one never closed, and the
    // message repeats the text as it was written.
    EXPECT_EQ(run("type Mail x\ntype Mail \"open\ntype Off \"x\"\ntype Plain \"x\"\ntype Mail\n"),
              "error: type: TEXT is a JSON string in double quotes, as text prints it: x\n"
              "error: type: TEXT is a JSON string in double quotes, as text prints it: \"open\n"
              "error: type: Canvas/Off is not interactable\n"
              "error: type: Plain is no input field\n"
              "error: usage: type TARGET TEXT\n");
}

TEST_F(Commands, TapRejectsWhatIsNoCoordinate) {
    engine->loadScene(app::buildDemoScene);
    EXPECT_EQ(run("tap 1\ntap x 2\ntap 1 nan\n"),
              "error: usage: tap X Y\nerror: usage: tap X Y\nerror: usage: tap X Y\n");
    // The arguments are checked before anything is queued, so a refused tap costs no frame.
    EXPECT_EQ(runner->framesRun(), 0u);
}

// Records what a held button sees, by frame.
TEST_F(Commands, HoldKeepsTheControlDownWhileTimeRunsThenLiftsIt) {
    std::vector<std::string> seen;
    engine->loadScene([&seen, this](Scene& scene) {
        auto& canvas = createCanvas(scene, "Canvas");
        auto& b = scene.createObject("Held", &canvas).addComponent<Button>();
        // Builds a handler that notes its event with the number of frames run so far, so the
        // expected list shows both order and time.
        auto at = [&seen, this](const char* what) {
            return [&seen, this, what] {
                seen.push_back(std::string(what) + "@" + std::to_string(runner->framesRun()));
            };
        };
        b.onPress.add(at("down"));
        b.onRelease.add(at("up"));
        b.onClick.add(at("click"));
        scene.createObject("Plain", &canvas);
        auto& hidden = scene.createObject("Hidden", &canvas);
        hidden.addComponent<Button>();
        hidden.setActive(false);
    });
    EXPECT_EQ(run("hold Held 0.5\n"), "");
    // Half a second is 30 frames, so script time runs at 60 frames a second. The press comes
    // before the first of them, the release and then the click after the last.
    EXPECT_EQ(seen, (std::vector<std::string>{"down@0", "up@30", "click@30"}));
    EXPECT_EQ(
        run("hold\nhold Held\nhold Held x\nhold Held -1\nhold Missing 1\nhold Plain 1\nhold Hidden 1\n"),
        "error: usage: hold TARGET SECONDS\n"
        "error: usage: hold TARGET SECONDS\n"
        "error: hold: not a number of seconds: x\n"
        "error: hold: not a number of seconds: -1\n"
        "error: no object Missing\n"
        "error: hold: Plain is no control\n"
        "error: hold: Canvas/Hidden is not shown\n");
    // The refused holds let no time pass, so the count is still that of the one good hold.
    EXPECT_EQ(runner->framesRun(), 30u);
}

} // namespace
