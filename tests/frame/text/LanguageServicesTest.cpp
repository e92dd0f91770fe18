#include "engine/core/Object.h"
#include "engine/core/Services.h"
#include "frame/text/LanguageChangeCallbacks.h"
#include "frame/text/LanguageManager.h"
#include "frame/text/LanguageType.h"
#include "frame/text/SDKLanguageType.h"
#include "frame/text/TextLookup.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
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
    EXPECT_EQ(asked, (std::vector<std::string>{"10043", "nope"}));
}

TEST(LanguageChangeCallbacksTest, CallbacksOfAGoneOwnerAreDroppedAndAHandleOfAnotherListRemovesNothing) {
    Pim::LanguageChangeCallbacks first;
    Pim::LanguageChangeCallbacks second;
    int firstCalls = 0;
    int secondCalls = 0;
    int ownedCalls = 0;
    const auto handle = first.Add([&] { ++firstCalls; });
    second.Add([&] { ++secondCalls; });
    auto owner = std::make_unique<engine::Object>();
    second.Add([&] { ++ownedCalls; }, owner.get());

    second.Remove(handle);
    second.Raise();
    EXPECT_EQ(secondCalls, 1) << "the first list's handle names the same entry number, in another list";
    EXPECT_EQ(ownedCalls, 1);

    owner.reset();
    second.Raise();
    EXPECT_EQ(ownedCalls, 1);
    EXPECT_EQ(second.Size(), 1u);

    first.Remove(handle);
    first.Remove(handle);
    first.Raise();
    EXPECT_EQ(firstCalls, 0);
    EXPECT_EQ(first.Size(), 0u);
}

template <class E>
std::vector<std::pair<std::string, int>> Members() {
    std::vector<std::pair<std::string, int>> members;
    for (const auto& member : EnumMembers(E{}))
        members.emplace_back(member.name, static_cast<int>(member.value));
    return members;
}

TEST(LanguageTypesTest, TheSdkCopiesHoldTheModulesLanguagesWithTheSameCodesAndJapanese) {
    auto expected = Members<Pim::LanguageType>();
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
