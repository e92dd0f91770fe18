#include "engine/core/PreferenceStore.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SystemLanguage.h"
#include "host/HostMessages.h"
#include "host/Native.h"
#include "host/PlatformEditor.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using Pim::PlatformEditor;

namespace {

class PlatformEditorTest : public testing_support::ModuleTest {
protected:
    // Call it before constructing the editor that should read the table. The temporary stream
    // closes at the end of its statement, so the file is complete when the root is switched.
    void WriteTable(const std::string& json) {
        std::filesystem::create_directories(dir.Path() / "Language");
        std::ofstream(dir.Path() / "Language" / "Language.json") << json;
        engine::Resources::SetRoot(dir.Path());
    }
    testing_support::TempDir dir;
};

TEST_F(PlatformEditorTest, AVideoRewardRunsBeforeTheRequestReturns) {
    PlatformEditor editor;
    // Cleared after construction, so that only the lines of the two requests are compared.
    Log().Clear();
    bool rewarded = false;
    editor.ShowRewardVideoAd("通关", [&] { rewarded = true; });
    EXPECT_TRUE(rewarded);
    // An empty callback is accepted for an interstitial.
    editor.ShowInterstitialAd("结算页", {});
    EXPECT_EQ(Log().Texts(engine::LogLevel::Info),
              (std::vector<std::string>{"广告调用[show]-> video: sceneName = 通关",
                                        "广告调用[show]-> interstitial: sceneName = 结算页"}));
}

TEST_F(PlatformEditorTest, HeldAdvertisementsWaitForTheHostsMessage) {
    // Held requests are finished by the host's message, which needs a receiver named "Native" to
    // arrive at.
    engine::SceneObject::Create("Native")->AddComponent<Pim::Native>();
    PlatformEditor editor;
    editor.SetHoldAdvertisements(true);
    int rewards = 0;
    editor.ShowRewardVideoAd("通关", [&] { ++rewards; });
    EXPECT_EQ(rewards, 0);
    Pim::HostMessages::Post("Native", "VideoComplete", "");
    Frames(1);
    EXPECT_EQ(rewards, 1);
}

TEST_F(PlatformEditorTest, LocalCashAddsUpAndSurvivesARestart) {
    // The store is opened on a file of the test's own, so closing and reopening it acts as a
    // restart.
    ASSERT_TRUE(engine::PreferenceStore::Instance().Open((dir.Path() / "data").string()));
    {
        PlatformEditor editor;
        EXPECT_EQ(editor.AddCash(1.5f), 1.5f);
        EXPECT_EQ(editor.AddCash(1.5f), 3.0f);
    }
    engine::PreferenceStore::Instance().Close();
    ASSERT_TRUE(engine::PreferenceStore::Instance().Open((dir.Path() / "data").string()));
    // The default of -1 tells a missing key from a stored zero. 1.5 and 3.0 are exact as floats,
    // so plain equality holds.
    EXPECT_EQ(engine::PreferenceStore::Instance().GetFloat(PlatformEditor::CacheKey, -1), 3.0f);
    EXPECT_EQ(PlatformEditor().GetCash(), 3.0f);
}

TEST_F(PlatformEditorTest, TextsComeInTheSystemLanguageElseEnglishAndAMissingOneIsEmpty) {
    WriteTable(R"({"10043": {"English": "Loading ", "Chinese": "加载中 "},
                   "10046": {"English": "Spin"}})");
    engine::SystemLanguage::Override("Chinese");
    PlatformEditor chinese;
    EXPECT_EQ(chinese.languageType, "Chinese");
    EXPECT_EQ(chinese.GetText("10043"), "加载中 ");
    // The fallback to English applies to the language as a whole and not to a single entry: 10046
    // has an English text, but a Chinese editor returns an empty one.
    EXPECT_EQ(chinese.GetText("10046"), "") << "the entry lacks the chosen language";
    EXPECT_EQ(chinese.GetText("99999"), "");
    // Languages are listed per entry with repeats kept: English and Chinese from 10043, then
    // English again from 10046.
    EXPECT_EQ(chinese.category, (std::vector<std::string>{"English", "Chinese", "English"}));
    EXPECT_EQ(engine::PreferenceStore::Instance().GetString(PlatformEditor::LanguageStorageKey), "Chinese");

    engine::SystemLanguage::Override("Thai");
    PlatformEditor thai;
    // The store still held "Chinese" from the first editor, yet English is chosen, so the stored
    // name does not decide the language of a later editor.
    EXPECT_EQ(thai.languageType, "English");
    EXPECT_EQ(thai.GetText("10046"), "Spin");
}

TEST_F(PlatformEditorTest, AMalformedTextTableIsAnErrorAndEveryTextIsEmpty) {
    WriteTable(R"({"10043": {"English": )");
    PlatformEditor editor;
    EXPECT_EQ(editor.GetText("10043"), "");
    ASSERT_EQ(Log().Texts(engine::LogLevel::Error).size(), 1u);
    // A result of 0 from rfind with position 0 means the text starts with this prefix; the rest of
    // the line is left open.
    EXPECT_EQ(Log().Texts(engine::LogLevel::Error)[0].rfind(
                  "PlatformEditor: the text table Language/Language cannot be read", 0),
              0u);
}

TEST_F(PlatformEditorTest, EveryLocalOperationWritesItsLine) {
    PlatformEditor editor;
    Log().Clear();
    editor.BackStep();
    // The members are expected in the order given here, not sorted by name, and 0.05 must print
    // without float noise.
    editor.ReportEvent("Reward", {{"reward_type", "Cash"}, {"coin_count", 0.05}, {"is_multiplier", false}});
    editor.TraceElementClick("消星星", "点击消除星星");
    editor.TracePageExposure("老虎机", "老虎机");
    EXPECT_TRUE(editor.OnEnterFinish(true));
    editor.RecordTimes(2);
    EXPECT_EQ(editor.GetAppName(), "Meadowlark");
    EXPECT_EQ(editor.GetEntrance(), "Puzzle");
    const std::string event =
        R"(<color=#00FF00>自定义事件:</color> Reward ,属性:{"reward_type":"Cash","coin_count":0.05,"is_multiplier":false})";
    // Six lines for six operations; the two getters called last add none.
    EXPECT_EQ(Log().Texts(engine::LogLevel::Info),
              (std::vector<std::string>{"<color=#00FF00>切换计步(本地跳过)</color>", event,
                                        "<color=#00FF00>元素上报:</color> 消星星 ,标题:点击消除星星",
                                        "<color=#00FF00>页面上报:</color> 老虎机 ,标题:老虎机",
                                        "游戏进入打点", "记录总次数2"}));
}

}  // namespace
