/*
 * Puts the save through restarts, kills, locks, full disks, damaged files and strange things in
 * place of its files, then checks which values come back. A test sets values, lets frames run so
 * that they are committed, and restarts the game, or destroys it first to change the folder behind
 * its back. Beside the save lie its journal and a copy of the last good start. Many tests
 * therefore give the save and that copy different values, so that the number read back tells which
 * one was used. The last tests cover the settings file in the same folder.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stop_token>
#include <thread>

#include "engine/core/Prefs.h"
#include "engine/core/SaveFile.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

/// Another program with the save open.
class Intruder {
public:
    // The connection stays open as long as the object lives, so a BEGIN holds its lock until the
    // end of the scope. A temporary runs its statement and lets go at once.
    Intruder(const std::string& folder, const char* sql, const char* file = "save.db") {
        sqlite3_open((folder + "/" + file).c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    }
    // Closing rolls back a transaction still open, which releases its lock.
    ~Intruder() { sqlite3_close(database); }

private:
    sqlite3* database = nullptr;
};

/// The rights of a player, who may be kept from a file: an administrator never is, so one acts as nobody meanwhile.
class AsPlayer {
public:
    AsPlayer() : isAdministrator(geteuid() == 0) {
        // The group goes first: once the user has changed, the right to change the group is gone.
        // The way back takes the opposite order for the same reason.
        if (isAdministrator) EXPECT_TRUE(setegid(Nobody) == 0 && seteuid(Nobody) == 0);
    }
    ~AsPlayer() {
        if (isAdministrator) EXPECT_TRUE(seteuid(0) == 0 && setegid(0) == 0);
    }
    // A copy's destructor would give the administrator's rights back while the first object still
    // relies on being without them.
    AsPlayer(const AsPlayer&) = delete;
    AsPlayer& operator=(const AsPlayer&) = delete;

private:
    static constexpr int Nobody = 65534;
    // Noted before the change, since geteuid() answers differently afterwards.
    bool isAdministrator;
};

class Saves : public EngineTest {
protected:
    Saves() { UseDataFolder(); }

    std::string In(std::string_view file) const { return folder.Path() + "/" + std::string(file); }
    /// What the file itself holds under the key, without its journal: what has been folded back into it.
    int FoldedBack(const char* key) const;
    /// Ends the game as a kill does, with the last commits in the journal and not yet folded back into the file.
    void Kill();
    // An empty name stands for the data folder itself.
    void SetMode(std::string_view file, std::filesystem::perms mode) const {
        std::filesystem::permissions(file.empty() ? folder.Path() : In(file), mode);
    }
};

// An orderly end folds the journal into the file, so both are copied while the game still runs and
// put back over what its end leaves. The index "save.db-shm" is not kept.
void Saves::Kill() {
    for (const char* file : {"save.db", "save.db-wal"}) std::filesystem::copy_file(In(file), In(file) + ".kept");
    game.reset();
    for (const char* file : {"save.db", "save.db-wal"}) std::filesystem::rename(In(file) + ".kept", In(file));
}

// SQLite looks for a journal by the name of the file it opens, so a copy under another name shows
// the main file alone. Gives -1 if the key has no row. The copy is made in the data folder, which
// must be writable at that moment.
int Saves::FoldedBack(const char* key) const {
    const std::string copy = In("folded.db");
    std::filesystem::copy_file(In("save.db"), copy, std::filesystem::copy_options::overwrite_existing);
    sqlite3* database = nullptr;
    sqlite3_stmt* row = nullptr;
    sqlite3_open_v2(copy.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_prepare_v2(database, "SELECT value FROM prefs WHERE key = ?", -1, &row, nullptr);
    sqlite3_bind_text(row, 1, key, -1, SQLITE_STATIC);
    const int value = sqlite3_step(row) == SQLITE_ROW ? sqlite3_column_int(row, 0) : -1;
    sqlite3_finalize(row);
    sqlite3_close(database);
    return value;
}

enum class Odd { Pipe, Folder, Socket, LinkToZero, DanglingLink, Link, HardLink };

/// Where a link made by `MakeOddThing` leads, which must never be written.
std::string Outside(const std::string& path) { return path + ".outside"; }

void MakeOddThing(Odd kind, const std::string& path) {
    switch (kind) {
        case Odd::Pipe:
            ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
            break;
        case Odd::Folder:
            std::filesystem::create_directory(path);
            break;
        // Closing the descriptor leaves the name in the folder. The path must be shorter than the
        // address field so that the zeros it is filled with end the string.
        case Odd::Socket: {
            const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{.sun_family = AF_UNIX};
            ASSERT_LT(path.size(), sizeof(address.sun_path));
            path.copy(address.sun_path, path.size());
            ASSERT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
            close(socket);
            break;
        }
        case Odd::LinkToZero:
            // Reading through this link never comes to an end.
            std::filesystem::create_symlink("/dev/zero", path);
            break;
        case Odd::DanglingLink:
            // Nothing exists at the target, so opening the link for writing could create a file
            // there.
            std::filesystem::create_symlink(path + ".nowhere", path);
            break;
        case Odd::Link:
            std::ofstream(Outside(path)) << "the player's notes";
            std::filesystem::create_symlink(Outside(path), path);
            break;
        case Odd::HardLink:
            std::ofstream(Outside(path)) << "the player's notes";
            std::filesystem::create_hard_link(Outside(path), path);
            break;
    }
}

TEST_F(Saves, ValuesSurviveARestartAndOnlyReadAsTheirOwnType) {
    Prefs::SetInt("int", -3);
    Prefs::SetFloat("float", 2);
    // The length is given as the text holds a zero byte: two digits, the zero and two bytes of
    // UTF-8 make 5.
    Prefs::SetString("text", std::string_view("12\0é", 5));
    Step();
    // These rows fit no getter: a whole number beyond 32 bits, a real that overflows to infinity,
    // and a blob. The step before has committed, so the table is there.
    Intruder(folder.Path(), "INSERT INTO prefs VALUES('huge', 99999999999), ('infinite', 9e999), ('blob', x'00')");
    Restart();
    EXPECT_EQ(Prefs::GetInt("int"), -3);
    EXPECT_EQ(Prefs::GetFloat("float"), 2);
    EXPECT_EQ(Prefs::GetString("text"), std::string_view("12\0é", 5));
    // A stored type is not converted: the float 2 is no int though it is whole, and the int -3
    // below is no float.
    for (const char* key : {"float", "text", "huge", "blob", "missing"}) EXPECT_EQ(Prefs::GetInt(key, 7), 7) << key;
    for (const char* key : {"int", "infinite"}) EXPECT_EQ(Prefs::GetFloat(key, 7), 7) << key;
    EXPECT_EQ(Prefs::GetString("int", "none"), "none");
}

TEST_F(Saves, ADamagedFileIsSetAsideAndTheLastGoodStartTakesItsPlace) {
    Prefs::SetInt("money", 5);
    // The start copies the save to the last good start, so the 5 is now in both.
    Restart();
    game.reset();
    const std::string whole = folder.Read("save.db");
    int number = 0;
    // Noise, a file cut in half and an empty file, each put in place while the game is down. The
    // empty one matters as SQLite would take it for a new database.
    for (const std::string& damaged : {std::string(5000, 'x'), whole.substr(0, whole.size() / 2), std::string()}) {
        game.reset();
        folder.Write("save.db", damaged);
        Restart();
        EXPECT_EQ(Prefs::GetInt("money"), 5);
        // The number goes up with each damaged file, so an earlier one is not overwritten.
        const std::string aside = fmt::format("save.db.damaged-{}", ++number);
        EXPECT_TRUE(std::filesystem::exists(folder.Path() + "/" + aside));
        EXPECT_EQ(folder.Read(aside), damaged);
    }
    // The replacement must be a full save in its own right and not just readable once.
    Prefs::SetInt("money", 6);
    Restart();
    EXPECT_EQ(Prefs::GetInt("money"), 6);
}

TEST_F(Saves, WhateverStandsInPlaceOfTheReplacementADamagedSaveGetsIsNeverWrittenNorHoldsTheSaveUp) {
    for (const Odd kind : {Odd::Link, Odd::HardLink, Odd::Pipe, Odd::Folder}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Prefs::SetInt("money", 5);
        Restart();
        game.reset();
        folder.Write("save.db", "damaged");
        const std::string replacement = In("save.db.new");
        MakeOddThing(kind, replacement);
        // A folder that holds something can be neither removed by a plain remove nor replaced by a
        // rename.
        if (kind == Odd::Folder) std::filesystem::create_directory(replacement + "/taken");
        Restart();
        EXPECT_EQ(Prefs::GetInt("money"), 5);
        // A value other than the recovered 5 shows that the save is written again after the
        // recovery.
        Prefs::SetInt("money", 6);
        Advance(2);
        EXPECT_FALSE(Prefs::IsSaveFailing());
        Restart();
        EXPECT_EQ(Prefs::GetInt("money"), 6);
        if (kind == Odd::Link || kind == Odd::HardLink) {
            // The folder's reader takes names relative to it, so the folder's path and the slash
            // are cut off.
            EXPECT_EQ(folder.Read(Outside(replacement).substr(folder.Path().size() + 1)), "the player's notes");
        }
        game.reset();
        // Clears the odd thing and whatever it was renamed to, by their common beginning, so the
        // next kind meets a clean name.
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            if (entry.path().filename().string().starts_with("save.db.new")) std::filesystem::remove_all(entry.path());
        }
        Restart();
    }
    EXPECT_FALSE(WasLogged("cannot be written"));
}

TEST_F(Saves, ARecoveryThatWasCutShortIsFinishedAtTheNextStart) {
    Prefs::SetInt("money", 5);
    Restart();
    game.reset();
    // The state between two steps of a recovery: the replacement is ready, the damaged save is out
    // of the way, and the rename that would finish the work has not happened.
    folder.Write("save.db.new", folder.Read("save.db.good"));
    std::filesystem::remove(folder.Path() + "/save.db");
    Restart();
    EXPECT_EQ(Prefs::GetInt("money"), 5);
}

TEST_F(Saves, AWriteThatMeetsALockIsKeptAndTriedAgain) {
    {
        // BEGIN IMMEDIATE takes the write lock, so the game's commits are refused until the end of
        // this block.
        const Intruder lock(folder.Path(), "BEGIN IMMEDIATE");
        Prefs::SetInt("money", 5);
        Advance(2);
        EXPECT_TRUE(WasLogged("cannot be written"));
        // Reads are answered from memory, so play goes on with the new value although it is not on
        // disk.
        EXPECT_EQ(Prefs::GetInt("money"), 5);
    }
    // Time for the next try, now that the lock is gone.
    Advance(2);
    // Only a row that is really there is doubled.
    Intruder(folder.Path(), "UPDATE prefs SET value = value * 2");
    Restart();
    EXPECT_EQ(Prefs::GetInt("money"), 10);
}

TEST_F(Saves, AFullDiskLosesNothingOnceThereIsRoomAgain) {
    {
        // The limit holds until the end of the block, where room returns.
        const RoomLimit full(0);
        Prefs::SetInt("money", 5);
        Advance(2);
        EXPECT_TRUE(Prefs::IsSaveFailing());
    }
    EXPECT_TRUE(WasLogged("cannot be written"));
    // Restarted without a further frame, so the value that could not be written must be saved by
    // the game's end.
    Restart();
    EXPECT_EQ(Prefs::GetInt("money"), 5);
    EXPECT_FALSE(Prefs::IsSaveFailing());
}

TEST_F(Saves, TheSaveKeepsWorkingInLittleRoom) {
    // Some 40 KB of values, of which a dozen change each second, for ten minutes.
    for (int key = 0; key < 400; ++key) Prefs::SetString(fmt::format("record {}", key), std::string(90, 'x'));
    Step();
    // 256 KB holds the values several times over, but not a journal that grows with each of the
    // 600 rounds. It has to be folded back and used again for the writes to go on.
    const RoomLimit little(256 << 10);
    for (int second = 1; second <= 600; ++second) {
        for (int key = 0; key < 12; ++key) Prefs::SetInt(fmt::format("slot {}", key), second);
        // Padded to 90 characters like the text it replaces, so the amount of data stays the same.
        Prefs::SetString(fmt::format("record {}", second % 400), fmt::format("{:090}", second));
        Step();
    }
    EXPECT_FALSE(WasLogged("cannot be written"));
    Restart();
    EXPECT_EQ(Prefs::GetInt("slot 11"), 600);
    // 199 and 599 both fall on record 199, and the later one counts.
    EXPECT_EQ(Prefs::GetString("record 199"), fmt::format("{:090}", 599));
}

TEST_F(Saves, TheJournalIsFoldedBackWhileTheGameStandsStillAndInPlayOnlyOnceItIsLarge) {
    // Play with a write each second, of the money from `first` to `last`.
    const auto play = [this](int first, int last) {
        for (int second = first; second <= last; ++second) {
            Prefs::SetInt("money", second);
            Advance(1);
        }
    };
    // Folding happens on suspension, so the file is looked at before the game resumes.
    const auto suspended = [this] {
        Application::Suspend();
        Step();
        const int folded = FoldedBack("money");
        Application::Resume();
        return folded;
    };
    Prefs::SetInt("money", 1);
    Restart();
    play(2, 60);
    // The restart folded the 1 into the file. The 59 writes since are in the journal alone, as
    // folding costs time that play should not lose.
    EXPECT_EQ(FoldedBack("money"), 1);
    Time::SetScale(0);
    Step();
    EXPECT_EQ(FoldedBack("money"), 60) << "while a popup holds the game";
    Prefs::SetInt("money", 61);
    Step(5);
    // The new 61 stays in the journal: a single standstill folds once, however many frames it
    // lasts.
    EXPECT_EQ(FoldedBack("money"), 60) << "once only";
    Time::SetScale(1);

    // Nine more seconds of writes leave only a small journal, which is the case the next check
    // needs.
    play(62, 70);
    Time::SetScale(0);
    Step();
    Time::SetScale(1);
    EXPECT_EQ(FoldedBack("money"), 60) << "not a journal smaller than the room it keeps anyway, for a popup";
    EXPECT_EQ(suspended(), 70) << "but every commit as the game goes behind an ad, or into the background";
    play(71, 110);
    EXPECT_EQ(suspended(), 110) << "behind an ad, or in the background";

    // Written every frame for half a minute, the journal is folded back now and then.
    std::uintmax_t largest = 0;
    // 1800 frames are half a minute at 60 a second. The money runs from 201 to 2000, and the 50
    // records in turn make the journal grow fast.
    for (int frame = 1; frame <= 1800; ++frame) {
        Prefs::SetInt("money", 200 + frame);
        Prefs::SetString(fmt::format("record {}", frame % 50), std::string(500, 'x'));
        Step();
        largest = std::max(largest, std::filesystem::file_size(In("save.db-wal")));
    }
    // The file is at most 400 frames behind the final 2000, so the journal was folded during play,
    // with no standstill or suspension to prompt it.
    EXPECT_GT(FoldedBack("money"), 1600);
    EXPECT_GT(largest, 900'000u) << "not before it is large";
    EXPECT_LT(largest, 1'500'000u);
    Restart();
    EXPECT_EQ(Prefs::GetInt("money"), 2000);
}

TEST_F(Saves, AnOddThingBesideTheSaveIsSetAsideAndTheSaveKept) {
    // These are the names under which SQLite keeps its own files beside a database, so it would
    // open whatever stands there.
    for (const char* side : {"-journal", "-wal", "-shm"}) {
        for (const Odd kind :
             {Odd::Pipe, Odd::Folder, Odd::Socket, Odd::LinkToZero, Odd::DanglingLink, Odd::HardLink}) {
            SCOPED_TRACE(fmt::format("{} {}", side, static_cast<int>(kind)));
            Prefs::SetInt("money", 5);
            Restart();
            // The last good start holds 5 and the save 6. Reading 6 later shows that the save
            // itself was used and not replaced.
            Prefs::SetInt("money", 6);
            game.reset();
            const std::string odd = In(std::string("save.db") + side);
            MakeOddThing(kind, odd);
            Restart();
            EXPECT_EQ(Prefs::GetInt("money"), 6) << "not the last good start's";
            // A plain file with a second link is made one of the save's own, as the next test shows.
            const std::string aside = odd + ".not-a-file-1";
            // Looks at the name itself without following links, as a dangling link would otherwise
            // count as absent.
            EXPECT_EQ(std::filesystem::symlink_status(aside).type() != std::filesystem::file_type::not_found,
                      kind != Odd::HardLink);
            std::filesystem::remove_all(aside);

            Prefs::SetInt("money", 7);
            Advance(2);
            EXPECT_FALSE(Prefs::IsSaveFailing());
            Restart();
            EXPECT_EQ(Prefs::GetInt("money"), 7);
            if (kind == Odd::HardLink)
                EXPECT_EQ(folder.Read(Outside(odd).substr(folder.Path().size() + 1)), "the player's notes");
        }
    }
    // Trouble beside the save must not be taken for damage to it, which would cost the player
    // everything since the last good start.
    EXPECT_FALSE(WasLogged("damaged"));
}

TEST_F(Saves, TheSavesOwnFilesWithASecondLinkKeepWhatTheyHoldAndNeverWriteThroughIt) {
    const auto backUp = [this](const char* file) {
        // A hard link is the same file under a second name, so a write in place would show in the
        // backup as well.
        std::filesystem::create_hard_link(In(file), In(file) + ".backup");
        return folder.Read(file);
    };
    const auto isUntouched = [this](const char* file, const std::string& held) {
        return folder.Read(std::string(file) + ".backup") == held;
    };
    Prefs::SetInt("money", 5);
    Restart();
    Prefs::SetInt("money", 6);
    Step();
    Kill();
    // The precondition of the test: 5 in the file and 6 in the journal. If breaking the journal's
    // link lost its contents, the next start would read 5.
    ASSERT_EQ(FoldedBack("money"), 5) << "the journal alone holds 6";
    const std::string file = backUp("save.db");
    const std::string journal = backUp("save.db-wal");
    Restart();
    EXPECT_EQ(Prefs::GetInt("money"), 6);
    Prefs::SetInt("money", 7);
    Advance(2);
    // As a game killed between breaking a link and putting the copy in place leaves it.
    folder.Write("save.db-wal.own", "a stale copy");
    Restart();
    EXPECT_EQ(Prefs::GetInt("money"), 7);
    EXPECT_TRUE(isUntouched("save.db", file));
    EXPECT_TRUE(isUntouched("save.db-wal", journal));
    // The stale copy must neither be taken for the journal nor be left lying.
    EXPECT_FALSE(std::filesystem::exists(In("save.db-wal.own")));

    // A recovery cut short leaves its replacement, and the good copy is rewritten at each start.
    game.reset();
    // The whole save now stands under the replacement's name, as it does shortly before a recovery
    // ends.
    std::filesystem::rename(In("save.db"), In("save.db.new"));
    const std::string replacement = backUp("save.db.new");
    const std::string goodCopy = backUp("save.db.good");
    Restart();
    EXPECT_EQ(Prefs::GetInt("money"), 7);
    Prefs::SetInt("money", 8);
    // The first start finishes the recovery; this second one opens the save that was the
    // replacement and rewrites the good copy. Neither may reach the linked backups.
    Restart();
    EXPECT_EQ(Prefs::GetInt("money"), 8);
    EXPECT_TRUE(isUntouched("save.db.new", replacement));
    EXPECT_TRUE(isUntouched("save.db.good", goodCopy));
    EXPECT_FALSE(WasLogged("damaged"));
}

TEST_F(Saves, AnOddThingBesideTheLastGoodStartDoesNotHoldUpARecovery) {
    Prefs::SetInt("money", 5);
    Restart();
    game.reset();
    folder.Write("save.db", "damaged");
    // The recovery reads the good copy, for which SQLite would look at this journal. Opening a
    // pipe waits until somebody opens its other end, which would never happen here.
    ASSERT_EQ(mkfifo(In("save.db.good-journal").c_str(), 0600), 0);
    Restart();
    EXPECT_EQ(Prefs::GetInt("money"), 5);
    // The pipe itself was moved aside under a numbered name and not deleted.
    EXPECT_TRUE(std::filesystem::is_fifo(In("save.db.good-journal.not-a-file-1")));
}

TEST_F(Saves, AnOddThingMadeAgainAndAgainWhileTheGameStartsNeitherHoldsItUpNorStopsIt) {
    struct Case {
        const char* at;
        Odd kind;
        bool hasJournal;  ///< The start is from a save whose journal holds commits, as a kill leaves it.
        bool isSaveGone;  ///< Beside the last good start, the odd thing is met when the save is gone.
    };
    // The cases pair a name with a kind of thing, with or without commits in the journal. The last
    // one removes the save, so that each start has to go through the good copy.
    for (const Case& test :
         {Case{"save.db-journal", Odd::Pipe, false, false}, Case{"save.db-journal", Odd::Pipe, true, false},
          Case{"save.db-wal", Odd::Pipe, false, false}, Case{"save.db-wal", Odd::HardLink, false, false},
          Case{"save.db.good-journal", Odd::Pipe, false, true}}) {
        SCOPED_TRACE(fmt::format("{} {}{}", test.at, static_cast<int>(test.kind), test.hasJournal ? " journal" : ""));
        Prefs::SetInt("money", 5);
        Restart();
        Prefs::SetInt("money", 6);
        // Without a journal the 6 reaches the save through the orderly end below. With one, the
        // kill leaves it in the journal, and both files are kept aside to be laid out again for
        // each start.
        if (test.hasJournal) {
            Step();
            Kill();
            for (const char* file : {"save.db", "save.db-wal"})
                std::filesystem::copy_file(In(file), In(file) + ".kept");
        }
        game.reset();
        const std::string odd = In(test.at);
        std::ofstream(Outside(odd)) << "the player's notes";
        std::jthread maker([&](const std::stop_token& stop) {
            // As soon as the game has moved the thing aside, the name is free and the next try
            // takes it again. A try on a taken name fails and is repeated at once; after a success
            // the thread rests a millisecond so that the game can get on.
            while (!stop.stop_requested()) {
                const int made =
                    test.kind == Odd::Pipe ? mkfifo(odd.c_str(), 0600) : link(Outside(odd).c_str(), odd.c_str());
                if (made == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        // Fifty starts let the thing turn up at different moments of the start.
        for (int start = 0; start < 50; ++start) {
            game.reset();
            // The good copy was made when the money was 5, so that is what a start without the
            // save must give.
            if (test.isSaveGone) std::filesystem::remove(In("save.db"));
            // Put back by a rename, since a copy might meet a pipe and wait for it.
            for (const char* file : {"save.db", "save.db-wal"}) {
                if (!test.hasJournal) break;
                std::filesystem::copy_file(In(file) + ".kept", In(file) + ".back");
                std::filesystem::rename(In(file) + ".back", In(file));
            }
            EXPECT_NO_THROW(Restart());
            EXPECT_EQ(Prefs::GetInt("money"), test.isSaveGone ? 5 : 6);
        }
        // The thread has to be finished before the thing is removed below, or it would make it
        // once more.
        maker.request_stop();
        maker.join();

        // With the thread gone, the save must still take writes and last through a restart.
        Prefs::SetInt("money", 7);
        Advance(2);
        EXPECT_FALSE(Prefs::IsSaveFailing());
        Restart();
        EXPECT_EQ(Prefs::GetInt("money"), 7);
        EXPECT_EQ(folder.Read(Outside(odd).substr(folder.Path().size() + 1)), "the player's notes");
        game.reset();
        for (const char* file : {"save.db.kept", "save.db-wal.kept"}) std::filesystem::remove(In(file));
        std::filesystem::remove_all(odd);
        Restart();
    }
}

TEST_F(Saves, AJournalThatCannotBeReadStopsTheStartAndKeepsItsCommits) {
    using enum std::filesystem::perms;
    struct Case {
        const char* trouble;
        std::filesystem::perms journal;
        std::filesystem::perms folder;
    };
    // In the second case the journal itself can be read, but the kill left no index, and SQLite
    // cannot make one in a folder closed to writing. Both times the commits exist and cannot be
    // reached.
    for (const Case& test :
         {Case{"the player may not read the journal", none, owner_all | group_exec | others_exec},
          Case{"the folder may not be written, and the journal's index is gone", owner_read | group_read | others_read,
               owner_read | owner_exec | group_read | group_exec | others_read | others_exec}}) {
        SCOPED_TRACE(test.trouble);
        Prefs::SetInt("money", 5);
        Restart();
        Prefs::SetInt("money", 6);
        Step();
        Kill();
        const auto journalSize = std::filesystem::file_size(In("save.db-wal"));
        // The save stays readable, so the journal alone stands in the way.
        SetMode("save.db", owner_read | owner_write | group_read | others_read);
        SetMode("save.db-wal", test.journal);
        SetMode("", test.folder);
        {
            const AsPlayer player;
            // Rules out a refusal for another reason, such as a parent folder the player cannot
            // enter.
            ASSERT_TRUE(std::filesystem::exists(In("save.db"))) << "the player reaches the folder";
            try {
                // Starting from the file alone would quietly go back to 5 and could lose the
                // journal's commits, so an error that names the journal is wanted instead.
                Restart();
                ADD_FAILURE() << "the game started";
            } catch (const StartupError& error) {
                EXPECT_THAT(error.what(), testing::HasSubstr(In("save.db-wal") + " is locked or cannot be read"));
            }
        }
        // The rights come back first, since FoldedBack() writes its copy into this folder.
        SetMode("", owner_all);
        SetMode("save.db-wal", owner_read | owner_write);
        EXPECT_EQ(std::filesystem::file_size(In("save.db-wal")), journalSize) << "left as it was";
        EXPECT_EQ(FoldedBack("money"), 5);
        Restart();
        // The 6 was in the journal alone, so it has survived the refused start.
        EXPECT_EQ(Prefs::GetInt("money"), 6);
    }
}

TEST_F(Saves, ALastGoodStartThatIsBusyOrCannotBeReadStopsTheStartAndIsKept) {
    Prefs::SetInt("money", 5);
    Restart();
    game.reset();
    // With the save gone, the good copy is all that is left of the player's progress.
    std::filesystem::remove(In("save.db"));
    {
        // Exclusive locking shuts out readers too, so the copy cannot even be looked at.
        const Intruder lock(folder.Path(), "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", "save.db.good");
        EXPECT_THROW(Restart(), StartupError) << "while another program holds it";
    }
    // Others may pass through the folder but not list it or write there, and the file below can be
    // read by its owner alone.
    SetMode("", std::filesystem::perms::owner_all | std::filesystem::perms::others_exec);
    SetMode("save.db.good", std::filesystem::perms::owner_read);
    {
        const AsPlayer player;
        ASSERT_TRUE(std::filesystem::exists(In("save.db.good"))) << "the player reaches the folder";
        EXPECT_THROW(Restart(), StartupError) << "while the player may not read it";
    }
    SetMode("save.db.good", std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // Being unable to read the copy must not be taken for having none.
    EXPECT_FALSE(WasLogged("starting afresh"));
    Restart();
    EXPECT_EQ(Prefs::GetInt("money"), 5);
}

TEST_F(Saves, TheLastGoodStartIsKeptUpToDateWhateverStandsInItsPlaceOrBesideItsNewCopy) {
    int money = 5;
    // The obstacles stand beside the new copy, in its place, and in the place of the good copy
    // that it is to replace.
    for (const auto& [at, kind] : {std::pair{"save.db.good.new-journal", Odd::Folder},
                                   {"save.db.good.new-journal", Odd::DanglingLink},
                                   {"save.db.good.new-journal", Odd::HardLink},
                                   {"save.db.good.new", Odd::Folder},
                                   {"save.db.good", Odd::Folder},
                                   {"save.db.good", Odd::DanglingLink}}) {
        SCOPED_TRACE(fmt::format("{} {}", at, static_cast<int>(kind)));
        // A new amount in each round, so a good copy left from the round before would give itself
        // away.
        Prefs::SetInt("money", ++money);
        game.reset();
        std::filesystem::remove(In(at));
        MakeOddThing(kind, In(at));
        if (kind == Odd::Folder) std::filesystem::create_directory(In(at) + "/taken");
        Restart();
        // Without the save the next start depends on the copy made a moment ago, so the amount
        // shows whether that copy was made despite the obstacle.
        game.reset();
        std::filesystem::remove(In("save.db"));
        Restart();
        EXPECT_EQ(Prefs::GetInt("money"), money);
    }
    EXPECT_FALSE(WasLogged("cannot be brought up to date"));

    // A copy that cannot be made says so, and the one before it is kept.
    for (int record = 0; record < 300; ++record)
        Prefs::SetString(fmt::format("record {}", record), std::string(200, 'x'));
    Prefs::SetInt("money", money + 1);
    // After six rounds the money is 11. This start puts 12 into the good copy, together with 300
    // records of 200 bytes.
    Restart();
    Prefs::SetInt("money", money + 2);
    game.reset();
    {
        // The records alone are 60,000 bytes, and with their keys and the database's own pages
        // they do not fit into 65,536.
        const RoomLimit little(64 << 10);
        Restart();
    }
    EXPECT_TRUE(WasLogged("The copy that a damaged save would be replaced with cannot be brought up to date"));
    // The unfinished copy is cleared away, so a later start cannot take it for a good one.
    EXPECT_FALSE(std::filesystem::exists(In("save.db.good.new")));
    game.reset();
    std::filesystem::remove(In("save.db"));
    Restart();
    // 12 and not 13: the copy from the start before is still whole.
    EXPECT_EQ(Prefs::GetInt("money"), money + 1);
}

TEST_F(Saves, AMissingSaveGoesOnFromTheLastGoodStartWhichIsNeverEmptied) {
    Prefs::SetInt("money", 5);
    Restart();
    game.reset();
    std::filesystem::remove(In("save.db"));
    Restart();
    EXPECT_EQ(Prefs::GetInt("money"), 5);
    EXPECT_TRUE(WasLogged("The save is missing; going on from the last good start"));

    // A save that holds nothing never takes the place of the good copy, which then remains for the next start.
    game.reset();
    std::filesystem::remove(In("save.db"));
    // A valid save with its table but no rows. The game starts from it, but copying it would wipe
    // out the 5 in the good copy.
    Intruder(folder.Path(), "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
    Restart();
    EXPECT_FALSE(Prefs::Has("money"));
    game.reset();
    std::filesystem::remove(In("save.db"));
    Restart();
    // Had the empty save been copied, there would be nothing here to go on from.
    EXPECT_EQ(Prefs::GetInt("money"), 5);

    game.reset();
    std::filesystem::remove_all(folder.Path());
    Restart();
    EXPECT_FALSE(Prefs::Has("money")) << "without its folder the game starts afresh";
}

TEST_F(Saves, ASecondCopyAndASaveThatCannotBeReadAreRefused) {
    // The fixture's game is running on this folder, so a second save on it must be refused.
    EXPECT_THROW(SaveFile{folder.Path()}, StartupError);
    Prefs::SetInt("money", 5);
    game.reset();
    {
        // Another program holds the whole file here. The start must stop rather than treat a save
        // it cannot read as damaged.
        const Intruder lock(folder.Path(), "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE");
        EXPECT_THROW(Restart(), StartupError);
    }
    Restart();
    EXPECT_EQ(Prefs::GetInt("money"), 5);
}

TEST_F(Saves, ASecondCopyIsRefusedWhateverBecomesOfTheLockFile) {
    // A lock belongs to the file and not to its name. With the name gone, a second copy could make
    // a new file and lock that one, so the lock file alone cannot decide.
    std::filesystem::remove(In("save.lock"));
    EXPECT_THROW(SaveFile{folder.Path()}, StartupError);
    std::filesystem::create_directory(In("save.lock"));
    EXPECT_THROW(SaveFile{folder.Path()}, StartupError);
    game.reset();
    // The folder still stands at the lock's name, so it must not keep the rightful next game out.
    EXPECT_NO_THROW(SaveFile{folder.Path()});
}

TEST_F(Saves, ADataFolderMadeAnewDuringPlayBelongsToTheFirstCopyThatWritesThere) {
    Prefs::SetInt("money", 5);
    Step();
    std::filesystem::remove_all(folder.Path());
    Prefs::SetInt("money", 6);
    Advance(2);
    ASSERT_FALSE(Prefs::IsSaveFailing());
    // The running game has made the folder again and must hold the new one as firmly as it held
    // the first.
    EXPECT_THROW(SaveFile{folder.Path()}, StartupError);

    // Here a second copy makes the folder first, and this one must not write into that copy's save.
    std::filesystem::remove_all(folder.Path());
    // The second save now owns the new folder, so the game's write of 7 has to fail and leave no
    // "save.db" there.
    std::optional<SaveFile> second(folder.Path());
    Prefs::SetInt("money", 7);
    Advance(2);
    EXPECT_TRUE(Prefs::IsSaveFailing());
    EXPECT_FALSE(std::filesystem::exists(In("save.db")));
    EXPECT_TRUE(WasLogged("cannot be written"));
}

TEST_F(Saves, ADataFolderThatIsAFileStopsTheStartWithAMessage) {
    folder.Write("taken", "not a folder");
    // The changed option takes effect with the next start.
    options.dataFolder = In("taken");
    try {
        Restart();
        ADD_FAILURE() << "the game started";
    } catch (const StartupError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr(In("taken") + " is a file"));
    }
}

TEST_F(Saves, PipesInPlaceOfTheFilesNeverHoldUpTheStart) {
    Prefs::SetInt("money", 5);
    Restart();
    game.reset();
    // Opening a pipe can wait for its other end without limit, so any plain open of one of these
    // three would hang the start.
    for (const char* file : {"save.db", "save.lock", "settings.json"}) {
        std::filesystem::remove(In(file));
        ASSERT_EQ(mkfifo(In(file).c_str(), 0600), 0) << file;
    }
    Restart();
    // The shipped file is added after the restart, and its value counts since the player's file is
    // a pipe.
    Resources::AddFile("settings.json", R"({"a": "shipped"})");
    EXPECT_EQ(Prefs::GetInt("money"), 5) << "the last good start takes the place of the pipe";
    EXPECT_TRUE(std::filesystem::is_fifo(In("save.db.damaged-1")));
    EXPECT_EQ(Settings::Get("a"), "shipped");

    // The save that took the pipe's place must last like any other, with the lock's pipe still
    // beside it.
    Prefs::SetInt("money", 6);
    Restart();
    EXPECT_EQ(Prefs::GetInt("money"), 6);
}

TEST_F(Saves, ASaveTakenAwayDuringPlayIsWrittenWholeWhereItBelongs) {
    Prefs::SetInt("money", 5);
    Prefs::SetInt("gems", 2);
    Step();
    const std::string away = folder.Path() + ".away";
    // Files held open follow the rename, so commits made through them would land in the moved
    // folder and look like a success.
    std::filesystem::rename(folder.Path(), away);
    // A file under the folder's name also keeps the folder from being made again, so the save has
    // to report failure.
    std::ofstream(folder.Path()) << "a file in the folder's place";
    Prefs::SetInt("money", 6);
    Advance(2);
    EXPECT_TRUE(Prefs::IsSaveFailing());

    std::filesystem::remove(folder.Path());
    Advance(2);
    EXPECT_FALSE(Prefs::IsSaveFailing());
    // With the moved save deleted, the values can come from the newly written one alone.
    std::filesystem::remove_all(away);
    Restart();
    EXPECT_EQ(Prefs::GetInt("money"), 6);
    // The gems have not changed since the folder moved. They are there because the whole save was
    // written and not just the latest change.
    EXPECT_EQ(Prefs::GetInt("gems"), 2);
}

TEST_F(Saves, AProcessKilledWhileWritingLeavesWholeFramesOnly) {
    constexpr int Keys = 30;
    for (int round = 0; round < 12; ++round) {
        const int before = Prefs::GetInt("0");
        // Ends the parent's game before the fork, as an SQLite connection must not be carried into
        // a child process.
        game.reset();
        int hasSaved[2];
        // The pipe tells the parent when the first frame is on disk, by closing and without a byte
        // being sent.
        ASSERT_EQ(pipe(hasSaved), 0);
        const pid_t writer = fork();
        // The child never leaves this loop, so it does not run on into the rest of the test; the
        // kill below ends it.
        if (writer == 0) {
            Restart();
            for (int frame = before + 1;; ++frame) {
                // All 30 keys get the same frame number and are committed together, so two
                // different numbers after a kill would mean half a frame.
                for (int key = 0; key < Keys; ++key) Prefs::SetInt(std::to_string(key), frame);
                Step();
                if (frame == before + 1) close(hasSaved[1]);
            }
        }
        // The parent's own writing end has to go as well, or the read below would not see the end
        // of the pipe.
        close(hasSaved[1]);
        char nothing = 0;
        EXPECT_EQ(read(hasSaved[0], &nothing, 1), 0);
        close(hasSaved[0]);
        // The kill comes from 0 to 11 * 700 = 7700 microseconds later, so that the rounds hit
        // different moments of a write.
        usleep(round * 700);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        Restart();
        // The first frame was committed before the kill, so the value must have grown.
        EXPECT_GT(Prefs::GetInt("0"), before);
        for (int key = 1; key < Keys; ++key) EXPECT_EQ(Prefs::GetInt(std::to_string(key)), Prefs::GetInt("0"));
    }
    EXPECT_FALSE(WasLogged("damaged"));
}

TEST_F(Saves, ThePlayersSettingsOverrideTheShippedOnes) {
    Resources::AddFile("settings.json", R"({"a": "shipped", "b": "shipped"})");
    folder.Write("settings.json", R"({"b": "own", "a": 3})");
    // The player's "a" is a number where text is due, so it is passed over and the shipped value
    // stays.
    EXPECT_EQ(Settings::Get("a"), "shipped");
    EXPECT_EQ(Settings::Get("b"), "own");
    EXPECT_EQ(Settings::Get("c"), "");
}

TEST_F(Saves, SettingsThatAreNoFileAreRefusedWithAWarning) {
    for (const Odd kind : {Odd::Pipe, Odd::Folder, Odd::LinkToZero}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // Removes what the round before left; a link goes without its target being touched.
        std::filesystem::remove_all(In("settings.json"));
        MakeOddThing(kind, In("settings.json"));
        Restart();
        Resources::AddFile("settings.json", R"({"a": "shipped"})");
        EXPECT_EQ(Settings::Get("a"), "shipped");
        EXPECT_THAT(TakeWarnings(),
                    testing::Contains(testing::HasSubstr("settings.json is ignored: it is not a plain file")));
    }
}

TEST_F(Saves, SettingsThatThePlayerMayNotReadAreRefusedWithAWarning) {
    Resources::AddFile("settings.json", R"({"a": "shipped"})");
    folder.Write("settings.json", R"({"a": "own"})");
    std::filesystem::permissions(In("settings.json"), std::filesystem::perms::none);
    // Declared last, so the rights are back before the fixture clears up. Without it an
    // administrator would read the file in spite of its mode.
    const AsPlayer player;
    EXPECT_EQ(Settings::Get("a"), "shipped");
    EXPECT_TRUE(WasLogged("settings.json is ignored: it cannot be read"));
}

TEST_F(Saves, SettingsTooLargeToBeSettingsAreRefusedWithAWarning) {
    Resources::AddFile("settings.json", R"({"a": "shipped"})");
    folder.Write("settings.json", R"({"a": "own"})");
    // The file grows to 64 GB without data being written, so it takes little disk, but reading it
    // whole would use up memory. The shift is done in a wide type as it would overflow an int.
    std::filesystem::resize_file(In("settings.json"), std::uintmax_t{64} << 30);
    EXPECT_EQ(Settings::Get("a"), "shipped");
    EXPECT_TRUE(WasLogged("settings.json is ignored: it holds more than"));
}

}  // namespace
