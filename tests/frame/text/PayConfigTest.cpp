/*
 * Checks that the pay settings load from Config/PayConfig.json below the resource root on the
 * first request for the instance, are held after that, and keep their defaults when the file is
 * absent. A lookup tries the language asked for, then the asset's own, and gives null when neither
 * has an item.
 */
#include "frame/text/PayConfig.h"

#include "engine/core/Resources.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

class PayConfigTest : public testing_support::ModuleTest {
protected:
    // Call this before a test's first PayConfig::Instance(), or the settings are already loaded.
    // The temporary stream closes at the end of its statement, so the text is written before the
    // root moves.
    void Write(const std::string& json) {
        std::filesystem::create_directories(dir.Path() / "Config");
        std::ofstream(dir.Path() / "Config" / "PayConfig.json") << json;
        engine::Resources::SetRoot(dir.Path());
    }
    testing_support::TempDir dir;
};

TEST_F(PayConfigTest, TheShippedAssetFallsBackToEnglishAndFindsItemsByLanguageElseItsOwn) {
    const Pim::PayConfig& pay = Pim::PayConfig::Instance();
    EXPECT_TRUE(Log().Lines().empty());
    EXPECT_EQ(pay.languageType, Pim::LanguageType::English);
    ASSERT_NE(pay.GetPayConfig("Chinese"), nullptr);
    EXPECT_EQ(pay.GetPayConfig("Chinese")->unit, "元");
    ASSERT_NE(pay.GetPayConfig("Thai"), nullptr);
    EXPECT_EQ(pay.GetPayConfig("Thai")->unit, "$") << "the asset's own language";
}

TEST_F(PayConfigTest, AnAssetThatDoesNotSetTheLanguageMeansEnglishAndIsReadOnce) {
    Write(R"({"pays": [{"languageType": "Thai", "rate": 30, "unit": "฿"}]})");
    EXPECT_EQ(Pim::PayConfig::Instance().languageType, Pim::LanguageType::English);
    ASSERT_NE(Pim::PayConfig::Instance().GetPayConfig("Thai"), nullptr);
    // The JSON sets no frontUnit, so this is its default.
    EXPECT_TRUE(Pim::PayConfig::Instance().GetPayConfig("Thai")->frontUnit);
    // Only a Thai item exists, so the lookup fails for Chinese and then for English, the default
    // language.
    EXPECT_EQ(Pim::PayConfig::Instance().GetPayConfig("Chinese"), nullptr) << "no item of its own language";
    engine::Resources::SetRoot(dir.Path() / "nowhere");
    EXPECT_EQ(Pim::PayConfig::Instance().GetPayConfig("Thai")->unit, "฿") << "held after the first load";
}

TEST_F(PayConfigTest, AMissingAssetIsAnErrorAndTheDefaults) {
    engine::Resources::SetRoot(dir.Path() / "nowhere");
    EXPECT_EQ(Pim::PayConfig::Instance().languageType, Pim::LanguageType::English);
    EXPECT_TRUE(Pim::PayConfig::Instance().pays.empty());
    EXPECT_EQ(Log().Texts(engine::LogLevel::Error).size(), 1u);
}

}  // namespace
