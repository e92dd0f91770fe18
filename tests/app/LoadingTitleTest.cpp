/*
 * Boots the module under different language settings and reads the title and its shadow from the
 * loading view. The language comes from LANG or from an override, which wins when the two differ.
 * The fixture clears the locale variables before each case, so that the machine's own settings do
 * not decide the result.
 */
#include "app/ModuleBoot.h"
#include "app/Options.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SystemLanguage.h"
#include "engine/ui/Text.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace {

struct Session {
    const char* language;  // --language, or "" for none
    const char* lang;      // LANG
    const char* title;
};

// googletest finds this by its name and uses it to print the parameter, so a failed case shows its
// settings instead of raw bytes.
void PrintTo(const Session& session, std::ostream* out) {
    *out << "--language \"" << session.language << "\", LANG=" << session.lang;
}

class LoadingTitleTest : public testing_support::ModuleTest, public testing::WithParamInterface<Session> {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        // The first three go as well because they take precedence over LANG for messages and would
        // hide the value a case sets.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* value = std::getenv(name);
            // Copied before unsetenv, which may invalidate the pointer. An unset variable is kept
            // as nullopt, apart from one set to an empty text.
            saved[name] = value ? std::optional<std::string>(value) : std::nullopt;
            unsetenv(name);
        }
    }
    void TearDown() override {
        for (const auto& [name, value] : saved)
            if (value) setenv(name.c_str(), value->c_str(), 1);
        ModuleTest::TearDown();
    }

    std::map<std::string, std::optional<std::string>> saved;
};

// The title over the badge is the host's text in the session's language, its shadow with it.
TEST_P(LoadingTitleTest, TheLoadingTitleIsInTheSessionsLanguage) {
    const Session& session = GetParam();
    setenv("LANG", session.lang, 1);
    // An empty language leaves the choice to LANG. Either way the setting is in place before the
    // boot that opens the view.
    if (*session.language) engine::SystemLanguage::Override(session.language);
    app::BootModule(app::Options{});
    Seconds(0.5);
    for (const char* name : {"Title", "TitleShadow"}) {
        const engine::SceneObject* object =
            engine::Scene::Current().Find(std::string("GameRoot/GUI/UIRoot/ViewLayer/Load/Bg/Safe/") + name);
        ASSERT_NE(object, nullptr) << name;
        const auto* text = object->GetComponent<engine::Text>();
        ASSERT_NE(text, nullptr) << name;
        EXPECT_EQ(text->GetText(), session.title) << name;
    }
}

constexpr const char* ENGLISH = "Meadowlark · Game Centre";
constexpr const char* CHINESE = "快乐计步 · 游戏中心";

INSTANTIATE_TEST_SUITE_P(Sessions, LoadingTitleTest,
                         testing::Values(Session{"", "en_US.UTF-8", ENGLISH},
                                         Session{"", "zh_CN.UTF-8", CHINESE},
                                         Session{"English", "zh_CN.UTF-8", ENGLISH},
                                         Session{"Chinese", "en_US.UTF-8", CHINESE},
                                         // A language without texts of its own reads English.
                                         Session{"Thai", "th_TH.UTF-8", ENGLISH}));

}  // namespace
