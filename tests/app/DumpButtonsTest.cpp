#include "engine/core/Json.h"
#include "tests/app/ScriptRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string VIEW = "GameRoot/GUI/UIRoot/ViewLayer/ClickGamePlay";
const std::string GEAR = VIEW + "/Top/SettingGap/Setting";
const std::string SETTINGS = "GameRoot/GUI/UIRoot/ViewLayer/Setting/Panel";

class DumpButtonsTest : public runner_test::ScriptPlayTest {
protected:
    // The node at path of a dump's tree; a failure, and an empty object, when there is none.
    static engine::Json NodeOf(const engine::Json& dump, const std::string& path) {
        const engine::Json* node = runner_test::TreeNode(dump["tree"], path);
        if (!node) {
            ADD_FAILURE() << "no node " << path;
            return engine::Json::object();
        }
        return *node;
    }

    // Whether the dump shows the node as a button, and whether it takes taps now.
    static void ExpectButton(const engine::Json& dump, const std::string& path, bool takesTaps) {
        const engine::Json node = NodeOf(dump, path);
        EXPECT_EQ(node.value("button", false), true) << path;
        EXPECT_EQ(node.value("interactable", !takesTaps), takesTaps) << path;
    }

    static void ExpectPicture(const engine::Json& dump, const std::string& path) {
        const engine::Json node = NodeOf(dump, path);
        EXPECT_FALSE(node.contains("button")) << path;
        EXPECT_FALSE(node.contains("interactable")) << path;
    }
};

// The view's animated buttons are told from its pictures, and a button locked for the half second
// after a tap says so until it takes taps again.
TEST_F(DumpButtonsTest, EveryNodeThatTakesTapsIsAButtonAndSaysWhetherItTakesThemNow) {
    ASSERT_EQ(Play("wait 2\n" + Dump("rest.json") + "tap " + GEAR + "\n" + Dump("pressed.json") + "wait 1\n" +
                   Dump("settings.json")),
              0)
        << errors;
    const engine::Json rest = ReadDump("rest.json");
    for (const char* button :
         {"/Top/Back", "/Top/SettingGap/Setting", "/Top/Cash", "/Boom", "/Change", "/Slot", "/Scratch"})
        ExpectButton(rest, VIEW + button, true);
    for (const char* picture :
         {"/Bg", "/Top", "/Top/Level", "/Boom/Icon", "/Boom/Label", "/Stars/StarBar/Fill"})
        ExpectPicture(rest, VIEW + picture);
    // The loading view's hidden entrance buttons are buttons that take no taps.
    ExpectButton(rest, "GameRoot/GUI/UIRoot/ViewLayer/Load/Safe/Test/Puzzle", false);

    const engine::Json pressed = ReadDump("pressed.json");
    ExpectButton(pressed, GEAR, false);
    ExpectButton(pressed, VIEW + "/Top/Back", true);  // only the tapped button is locked

    const engine::Json settings = ReadDump("settings.json");
    ExpectButton(settings, GEAR, true);
    ExpectButton(settings, SETTINGS + "/Close", true);
    ExpectButton(settings, SETTINGS + "/Music/Switch", true);
    EXPECT_TRUE(NodeOf(settings, SETTINGS + "/Music/Switch").contains("on")) << "a switch is a button too";
    ExpectButton(settings, SETTINGS + "/Privacy", false);
    ExpectPicture(settings, SETTINGS + "/Title");
}

}  // namespace
