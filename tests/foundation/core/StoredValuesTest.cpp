/*
 * Writes settings, dates, numbers and feature states to the preferences and reads them back, some
 * after a restart and some from text that is broken on purpose. Others follow what hangs on stored
 * values: the count of login days, the vibration switch, and the chains by which one feature
 * unlocks or gives another. Events are collected in lists, so that their order and number can be
 * compared as well as the final values.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "foundation/core/GameExtensionsKVT.h"
#include "foundation/core/ListBaseDataKVT.h"
#include "foundation/core/LockedFeatureDataKVT.h"
#include "foundation/core/PlayerDatas.h"
#include "foundation/core/PlayerPrefsExtension.h"
#include "foundation/core/ValueTypes.h"
#include "foundation/core/Vibrator.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
using namespace NQExtension;
using namespace PlayerPrefsExtension;
using testing::ElementsAre;

struct FeatureList : ListBaseDataKVT<LockedFeatureDataKVT> {};
// The content of the feature test names this list by its class, so the class has to be known
// before that content is loaded.
const Register<FeatureList> classes;

using StoredValues = EngineTest;

TEST_F(StoredValues, EveryKindSurvivesARestartInItsStoredForm) {
    UseDataFolder();
    SetBool("flag", true);
    SetBigNumber("money", BigNumberKVT(0.1 + 0.2, 0));
    SetDateTime("date", DateTime(2000, 1, 1));
    SetVector3("place", {1, 2, 3});
    SetColor("tint", {1, 0, 1, 0});
    SetValue("pair", PairKVT<int>{4, 5});
    Step();
    Restart();

    EXPECT_TRUE(GetBool("flag"));
    // Compared without tolerance on purpose: 0.1 + 0.2 is not exactly 0.3 as a double, so a stored
    // form with too few digits would fail here.
    EXPECT_EQ(GetBigNumber("money").baseValue, 0.1 + 0.2);
    EXPECT_EQ(GetDateTime("date"), DateTime(2000, 1, 1));
    EXPECT_EQ(GetVector3("place"), Vec3(1, 2, 3));
    EXPECT_EQ(GetColor("tint"), (Color{1, 0, 1, 0}));
    EXPECT_EQ(GetValue<PairKVT<int>>("pair").Second, 5);
    EXPECT_EQ(Prefs::GetString("date"), R"({"value":630822816000000000})");
    // Two hexadecimal digits for each channel, alpha last: 1, 0, 1, 0 become FF, 00, FF, 00.
    EXPECT_EQ(Prefs::GetString("tint"), "#FF00FF00");
    EXPECT_EQ(Prefs::GetFloat("place_y"), 2);
}

TEST_F(StoredValues, WhatCannotBeReadGivesTheDefault) {
    // A number needs exactly two parts, a finite value and a whole exponent. The list breaks this
    // with missing or extra parts, letters, a decimal comma, values that are not finite or
    // overflow a double, and exponents at or beyond the limits of an int. None of the texts is a
    // valid date or pair either, so all three readers must fall back.
    for (const char* text : {"", "15", "1|2|3", "x|1", "1|x", "1,5|1", "inf|0", "nan|0", "1e999|0", "1|2147483647",
                             "1|-2147483648", "1|99999999999", "{broken"}) {
        Prefs::SetString("key", text);
        EXPECT_EQ(GetBigNumber("key", BigNumberKVT(7)).ValueString(), "7|0") << text;
        EXPECT_EQ(GetDateTime("key", DateTime(2020, 2, 2)), DateTime(2020, 2, 2)) << text;
        EXPECT_EQ(GetValue("key", PairKVT<int>{8, 9}).First, 8) << text;
    }
    Prefs::SetString("key", "1500|0");
    // Reading brings the number to its shortest form: 1500 becomes 1.5 with the exponent raised by
    // one, which makes one step of the exponent a factor of 1000.
    EXPECT_EQ(GetBigNumber("key").ValueString(), "1.5|1");
    Prefs::SetInt("flag", 2);
    // The default is for a missing key. A stored 2 is there, and reads as false.
    EXPECT_FALSE(GetBool("flag", true));
    EXPECT_TRUE(GetBool("missing", true));
}

TEST_F(StoredValues, StartingCountsEachLaterDayOnce) {
    Resources::AddFile("Scenes/Nothing.json", "{}");
    game->Start("Nothing");
    EXPECT_TRUE(WasLogged("<color=#00FF00>NQExtension init game</color>"));
    EXPECT_FALSE(Device::CanScreenSleep());
    EXPECT_EQ(PlayerDatas::DayLogin(), 1);

    // The days add up from row to row. The start has counted day one; the same day adds nothing,
    // the next day makes 2, five days back leave it at 2, and a leap of 400 days adds one, not
    // 400.
    for (const auto [daysOn, count] : {std::pair{0, 1}, {1, 2}, {-5, 2}, {400, 3}}) {
        clock->startUnixSeconds += daysOn * 86400;
        Step();
        GameExtensionsKVT::CheckFirstSession();
        EXPECT_EQ(PlayerDatas::DayLogin(), count);
        EXPECT_EQ(*GameExtensionsKVT::IsFirstSessionInDay, daysOn > 0);
    }
}

TEST_F(StoredValues, TheVibrationSettingIsAnnouncedAndHeeded) {
    std::vector<bool> heard;
    PlayerDatas::OnChangeVibrateSettingCallback.Add(this, [&](bool on) { heard.push_back(on); });
    Vibrator::SoftVibrate();
    PlayerDatas::SetCanVibrate(false);
    Vibrator::SoftVibrate();
    // Only the first of the two calls reaches the device, as the setting allows vibration until it
    // is switched off.
    EXPECT_EQ(Haptics::PlayCount(HapticType::SoftImpact), 1);
    EXPECT_THAT(heard, ElementsAre(false));
}

TEST_F(StoredValues, OwningAFeatureRunsItsChainsBeforeItsOwnEvent) {
    const auto list = Resources::Load<FeatureList>(AddContent(R"({"assets": {
        "list": {"class": "FeatureList", "Datas": ["@a", "@b", "@c"]},
        "a": {"class": "LockedFeatureDataKVT", "ID": "a", "FeaturesToUnlock": ["@b"], "FeaturesToOwn": ["@c"]},
        "b": {"class": "LockedFeatureDataKVT", "ID": "b"},
        "c": {"class": "LockedFeatureDataKVT", "ID": "c", "DefaultUnlocked": true}}})") +
                                                   "#list");
    std::vector<std::string> heard;
    LockedFeatureDataKVT::OnUnlocked.Add(this, [&](const std::string& id) { heard.push_back("unlocked " + id); });
    LockedFeatureDataKVT::OnOwned.Add(this, [&](const std::string& id) { heard.push_back("owned " + id); });

    list->GetData("a")->Own("shop");
    // Owning a locked feature unlocks it first, and that unlocks b. Then c is given, and a's own
    // event comes last. There is no "unlocked c", because c is unlocked by default.
    EXPECT_THAT(heard, ElementsAre("unlocked a", "unlocked b", "owned c", "owned a"));
    EXPECT_EQ(Prefs::GetInt("FEATURE_OWNED_c") + Prefs::GetInt("FEATURE_UNLOCKED_b"), 2);
    // Being unlocked by default is not written to the preferences, and b was unlocked without
    // being owned.
    EXPECT_FALSE(Prefs::Has("FEATURE_UNLOCKED_c") || list->GetData("b")->IsOwned());
    EXPECT_FALSE(list->GetData("A"));
    EXPECT_EQ(list->GetIndex(*list->GetData("c")), 2);

    list->GetData("c")->ResetData();
    // The reset takes away the ownership, but the default still leaves c unlocked.
    EXPECT_TRUE(list->GetData("c")->IsUnlocked() && !list->GetData("c")->IsOwned());
}

}  // namespace
