/*
 * Checks that the module's text service passes the host's answers through, and that three
 * separately declared language enums agree. The first test records the ids the host is asked for;
 * the second turns each enum into sorted pairs of name and number, so that unrelated types can be
 * compared.
 */
#include "engine/core/Services.h"
#include "frame/text/LanguageManager.h"
#include "frame/text/LanguageType.h"
#include "frame/text/SDKLanguageType.h"
#include "frame/text/TextLookup.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using LanguageServicesTest = testing_support::ModuleTest;

TEST_F(LanguageServicesTest, TheModulesTextsAreTheHostsAnswersUnchanged) {
    EXPECT_EQ(Pim::LanguageManager::Instance().GetText("10043"), "") << "no host lookup yet";
    std::vector<std::string> asked;
    Pim::TextLookup::Install([&](const std::string& id) {
        asked.push_back(id);
        return id == "10043" ? std::string("Loading {0} ") : std::string();
    });
    Pim::LanguageManager::Instance().Initialize();
    EXPECT_EQ(Pim::LanguageManager::Instance().GetText("10043"), "Loading {0} ");
    EXPECT_EQ(Pim::LanguageManager::Instance().GetText("nope"), "");
    // Each call reaches the host once with its id, the unknown one included; the call made before
    // the lookup was installed is not in the list.
    EXPECT_EQ(asked, (std::vector<std::string>{"10043", "nope"}));
}

// The E{} argument only selects the member list by its type. Names paired with plain integers make
// lists from different enums comparable.
template <class E>
std::vector<std::pair<std::string, int>> Members() {
    std::vector<std::pair<std::string, int>> members;
    for (const auto& member : EnumMembers(E{}))
        members.emplace_back(member.name, static_cast<int>(member.value));
    return members;
}

TEST(LanguageTypesTest, TheSdkCopiesHoldTheModulesLanguagesWithTheSameCodesAndJapanese) {
    auto expected = Members<Pim::LanguageType>();
    // The one member the module's enum lacks; sorting then removes any difference in declaration
    // order.
    expected.emplace_back("Japanese", 22);
    std::sort(expected.begin(), expected.end());
    auto sdk = Members<Pim::SDK::SDKLanguageType>();
    auto global = Members<::LanguageType>();
    std::sort(sdk.begin(), sdk.end());
    std::sort(global.begin(), global.end());
    EXPECT_EQ(sdk, expected);
    EXPECT_EQ(global, expected);
    EXPECT_EQ(engine::EnumFromName<::LanguageType>("Thai"), ::LanguageType::Thai);
}

}  // namespace
