/*
 * Plays a short session to fill a save, then restarts the game for each absurd value, with that
 * value under every gathered key but one. After each start a scripted bit of play must still work:
 * collecting, earning, locking, currencies and a sale. The exempt key names the stocked worker,
 * which the script needs in order to earn and sell.
 */
#include <climits>

#include "engine/core/PrefStore.h"
#include "foundation/audio/NQAudioSettings.h"
#include "game/actors/PlayerKVT.h"
#include "game/app/DataManagerKVT.h"
#include "game/economy/Currencies.h"
#include "game/houses/HouseLockerKVT.h"
#include "game/houses/WorkerHouseKVT.h"
#include "game/houses/WorkerSlotKVT.h"
#include "game/houses/WorkerSlotSaverKVT.h"
#include "game/workers/ItemStorageKVT.h"
#include "game/workers/WorkerDataKVT.h"
#include "game/workers/WorkerKVT.h"
#include "game/world/WorldDataKVT.h"
#include "tests/support/GameTest.h"

namespace {

/// Keys that the first seconds of play do not write.
constexpr std::string_view LaterKeys[] = {
    "steal_count",          "hard_currency",     "unlock_watch_count", "event_index",          "rate_count",
    "open_get_money_count", "fov_seting",        "sensitive_seting",   "audio_volumn_SFX",     "selected_world_id",
    "equiping_id_pickaxes", "equiping_id_skins", "play_time",          "remote_config_active", "Settings",
};
/// Written only by a trade or at the offer point.
constexpr std::string_view PurchaseKeys[] = {"carried_worker_id_village", "money_traded_village"};

class AbsurdSave : public GameTest {
protected:
    void ExpectPlayGoesOn();
};

void AbsurdSave::ExpectPlayGoesOn() {
    EXPECT_TRUE(CurrentWorld()->IsEnoughMoney(BigNumberKVT::Zero()));
    // Clamping changes nothing only when the volume already lies from 0 to 1; a NaN fails too, as
    // it equals nothing.
    EXPECT_EQ(Clamp01(NQAudioSettings::GetVolumn(AudioMixerGroupType::SFX)),
              NQAudioSettings::GetVolumn(AudioMixerGroupType::SFX));

    Player()->workerCollector->Collect(WorkerKVT::Create(Zorblet(0), Player()->Object()));
    Teleport(PlayerHouse()->slots.front()->movePoint->Position());
    PlayerHouse()->locker->Lock();
    Advance(1.5);
    EXPECT_GT(DataManagerKVT::Ins()->StealCount(), 0);
    EXPECT_GT(Zorblet(0)->OwnCount(), 0);

    HardCurrencyManager::Ins()->Get(1);
    AdsTokenManager::Ins()->AddWatchCount(1);
    EXPECT_GT(HardCurrencyManager::Ins()->Quantity(), 0);
    EXPECT_GT(AdsTokenManager::Ins()->WatchCount(), 0);

    // Whatever sum was loaded, the wallet must cover the worker's price after its sale, so a
    // negative or NaN balance may not survive.
    PlayerHouse()->slots.front()->SellWorker();
    EXPECT_TRUE(CurrentWorld()->IsEnoughMoney(Zorblet(0)->SellPrice()));
}

TEST_F(AbsurdSave, TheGameStartsAndPlaysWhateverIsStoredUnderEveryKey) {
    Boot();
    const std::string keptKey = Stock(Zorblet(0))->saver->worker_id_key();  // Its zorblet is to earn and be sold.
    Stock(Zorblet(1));
    Zorblet(0)->Own();
    CurrentWorld()->Get(BigNumberKVT(5), 1);
    Advance(1.5);
    game.reset();
    SavedValues saved = SaveFile(folder.Path()).Load();
    // `emplace` leaves the keys that the session saved as they are. The 0 is a placeholder, since
    // the loop writes the absurd value over it.
    for (const std::string_view key : LaterKeys) saved.emplace(key, 0);
    for (const std::string_view key : PurchaseKeys) saved.emplace(key, 0);

    const SavedValue absurdities[] = {
        INT_MAX, INT_MIN, 3e38, -3e38, "nan|0", "-5|7", "1e308|1000000", R"({"value": 9223372036854775807})"};
    for (const SavedValue& absurd : absurdities) {
        SCOPED_TRACE(testing::PrintToString(absurd));
        Restart();
        // The keys are set between `Restart` and `Boot`, so that the game finds them when it
        // starts.
        for (const auto& [key, value] : saved) Use<PrefStore>().Set(key, key == keptKey ? value : absurd);
        Boot();
        ExpectPlayGoesOn();
    }
}

}  // namespace
