/*
 * Makes saving fail in several ways and checks two things: that the player is told, and that
 * nothing is lost. Trouble comes from a RoomLimit or from changing the save folder itself, and a
 * further Boot starts the game again from what was stored. Where the folder is prepared between
 * two runs, the running game is ended first with game.reset().
 */
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Prefs.h"
#include "game/houses/WorkerHouseKVT.h"
#include "game/houses/WorkerSlotKVT.h"
#include "game/ui/RebirthGUI.h"
#include "game/workers/WorkerDataKVT.h"
#include "game/workers/WorkerKVT.h"
#include "tests/support/ScreenTest.h"

namespace {

constexpr std::string_view Notice = "Not saved!";

using SaveTrouble = ScreenTest;

TEST_F(SaveTrouble, WhileNothingCanBeSavedEveryScreenSaysSoAndAllIsKeptForWhenThereIsRoom) {
    Boot();
    EXPECT_FALSE(IsShown(Notice));
    {
        // The limit lasts as long as this object, so the closing brace of the block is the moment
        // when there is room again.
        const RoomLimit full(0);
        Stock(Zorblet(3));
        SetMoney(500);
        Advance(1.5);
        EXPECT_TRUE(IsShown(Notice));
        EXPECT_TRUE(IsShown("Free some space"));
        const auto screen = Open<RebirthGUI>();
        EXPECT_TRUE(IsShown(Notice)) << "over a popup";
        screen->Close();
        Settle();
    }
    Advance(4);
    EXPECT_FALSE(IsShown(Notice));

    {
        const RoomLimit full(0);
        SetMoney(700);
        Advance(1.5);
        EXPECT_TRUE(IsShown(Notice));
    }
    // Room comes back, and the game quits before it has tried again.
    Boot();
    EXPECT_FALSE(IsShown(Notice));
    EXPECT_EQ(Money(), 700);
    // The worker was stocked while nothing could be written, in the first block, so finding him
    // after a restart shows that the change was kept and stored later. The assertion guards the
    // dereference on the next line.
    ASSERT_TRUE(PlayerHouse()->slots[0]->HasWorker());
    EXPECT_EQ(PlayerHouse()->slots[0]->Worker()->Data, Zorblet(3));
}

TEST_F(SaveTrouble, TheNoticeStaysWhileSavingComesAndGoesAndLeavesOnceItHasWorkedAWhile) {
    Boot();
    for (int round = 1; round <= 5; ++round) {
        {
            const RoomLimit full(0);
            SetMoney(100 * round);
            Advance(1.2);
        }
        EXPECT_TRUE(IsShown(Notice)) << round;
        Advance(1.2);
        // Saving already works again here, yet the notice stays: 1.2 seconds of success are too
        // few to remove it, which keeps it from flickering when trouble comes and goes. The 3
        // seconds after the loop are enough.
        EXPECT_FALSE(Prefs::IsSaveFailing());
        EXPECT_TRUE(IsShown(Notice)) << "saved " << round;
    }
    Advance(3);
    EXPECT_FALSE(IsShown(Notice));
    Boot();
    // The amount of the last round, 100 * 5.
    EXPECT_EQ(Money(), 500);
}

TEST_F(SaveTrouble, ANoticeForSomeTroubleOtherThanRoomSaysSo) {
    Boot();
    const std::string away = folder.Path() + ".away";
    std::filesystem::rename(folder.Path(), away);
    // A plain file under the folder's name makes every path inside it invalid, so writing fails
    // although there is plenty of room.
    std::ofstream(folder.Path()) << "a file in the folder's place";
    SetMoney(300);
    Advance(1.5);
    EXPECT_TRUE(IsShown(Notice));
    EXPECT_TRUE(IsShown("Check the save folder"));
    EXPECT_FALSE(IsShown("Free some space"));
    // The file has to go first, since a directory can't be renamed onto a file.
    std::filesystem::remove(folder.Path());
    std::filesystem::rename(away, folder.Path());
    Advance(5);
    EXPECT_FALSE(IsShown(Notice));
}

TEST_F(SaveTrouble, OddThingsBesideTheSaveAndAMissingSaveKeepTheMoney) {
    Boot();
    SetMoney(300);
    Boot();
    SetMoney(400);
    game.reset();
    // A pipe, a directory and an endless device take the names SQLite uses for its side files.
    // Waiting on the pipe or reading the device to its end would never finish.
    ASSERT_EQ(mkfifo((folder.Path() + "/save.db-journal").c_str(), 0600), 0);
    std::filesystem::create_directory(folder.Path() + "/save.db-wal");
    std::filesystem::create_symlink("/dev/zero", folder.Path() + "/save.db-shm");
    Boot();
    EXPECT_EQ(Money(), 400);
    EXPECT_FALSE(IsShown(Notice));

    game.reset();
    std::filesystem::remove(folder.Path() + "/save.db");
    Boot();
    // The start before this one found 400 and the one before that 300, so the fallback must be the
    // copy from the latest good start.
    EXPECT_EQ(Money(), 400) << "the last good start";
    SetMoney(500);
    Boot();
    EXPECT_EQ(Money(), 500);
}

TEST_F(SaveTrouble, PipesInPlaceOfThePlayersFilesNeverHoldUpTheStart) {
    game.reset();
    for (const char* file : {"save.db", "save.lock", "settings.json", "remote-config.json"}) {
        const std::string path = folder.Path() + "/" + file;
        // mkfifo fails if the name is taken, so an existing file is removed first.
        std::filesystem::remove(path);
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0) << file;
    }
    Restart();
    // Opening a pipe to read normally blocks until somebody writes to it, so a start that did this
    // would hang here instead of failing an expectation.
    Boot();
    SetMoney(300);
    Boot();
    EXPECT_EQ(Money(), 300);
}

}  // namespace
