/*
 * Runs the audit in a process of its own and checks its verdict and its text. Each test boots a
 * game, puts the state it wants into it, then calls AuditTheSave, which ends that game and starts
 * the playtest program on the same save folder. The exit status tells whether the audit holds, and
 * the output serves for matching and for failure messages.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdio>
#include <filesystem>

#include "engine/core/Prefs.h"
#include "foundation/core/PlayerPrefsExtension.h"
#include "game/workers/ItemStorageKVT.h"
#include "game/world/WorldDataKVT.h"
#include "tests/support/GameTest.h"

using namespace NQExtension;
using testing::HasSubstr;
using testing::Not;

namespace {

/// The play script's `audit`, run by the real program on the save that a test leaves.
class Audit : public GameTest {
protected:
    struct Said {
        bool holds = false;
        std::string text;
    };

    Said AuditTheSave() {
        Advance(0.1);
        // Ends this game before the child opens the folder, so that the two never work on one save
        // at once.
        game.reset();
        const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "playtest";
        // A pipeline's status is that of its last command, so pclose below gets the program's and
        // not printf's.
        const std::string command =
            fmt::format("printf 'boot\\naudit\\n' | SDL_VIDEODRIVER=offscreen '{}' --save '{}' - 2>&1",
                        program.string(), folder.Path());
        FILE* output = popen(command.c_str(), "r");
        Said said;
        char buffer[4096];
        for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, output)) > 0;)
            said.text.append(buffer, read);
        said.holds = pclose(output) == 0;
        return said;
    }
};

TEST_F(Audit, AZorbletCarriedUnderAnUnknownIDIsNotHeld) {
    Boot();
    Prefs::SetString(WorkerCollectorKVT::PaidWorkerKey(), "no_such_zorblet");
    const Said said = AuditTheSave();
    EXPECT_TRUE(said.holds) << said.text;
    EXPECT_THAT(said.text, HasSubstr("the player holds: $0 free"));
    EXPECT_THAT(said.text, Not(HasSubstr("no_such_zorblet")));
}

TEST_F(Audit, ASaveFromBeforeTradesWereCountedMayOnlyBeShortByWhatTheyPaid) {
    // Of $100 earned, holding $60 leaves $40 to explain: trades may have taken it if they were not
    // counted, but not if the count is zero. Holding $140 is more than was earned, which no
    // payment explains.
    const struct {
        bool countsTrades;
        double held;
        bool holds;
    } cases[] = {{false, 100, true}, {false, 60, true}, {false, 140, false}, {true, 60, false}, {true, 100, true}};
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << "counts trades " << test.countsTrades << ", holds $" << test.held);
        Restart();
        Boot();
        CurrentWorld()->SetTotalMoneyEarned(BigNumberKVT(100));
        CurrentWorld()->SetMoney(BigNumberKVT(test.held));
        if (test.countsTrades) {
            PlayerPrefsExtension::SetBigNumber("money_traded_village", BigNumberKVT::Zero());
        } else {
            // A missing key, unlike a stored zero, stands for a save that never counted trades.
            Prefs::DeleteKey("money_traded_village");
        }
        const Said said = AuditTheSave();
        EXPECT_EQ(said.holds, test.holds) << said.text;
    }
}

}  // namespace
