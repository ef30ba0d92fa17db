/*
 * Keeps a timeline for each of three kinds of progress and holds them against fixed limits. `Look`
 * polls the game's data and passes the newest item of each kind to its `Track`, and `Complaint`
 * later judges the minutes noted there. Steps that fall between two looks are noted as one, at the
 * time of the look, so it has to be called often.
 */
#include "tools/playtest/Pace.h"

#include <algorithm>

#include "game/app/DataManagerKVT.h"
#include "game/app/Game.h"
#include "game/economy/Equipment.h"
#include "game/houses/RebirthData.h"
#include "game/houses/WorkerHouseKVT.h"
#include "game/workers/WorkerDataKVT.h"
#include "game/world/WorldDataKVT.h"

namespace playtest {

void Pace::Track::Note(double minute, std::string step) {
    // Compares with the latest step alone, so looking again at unchanged data adds no minute.
    if (step == latest) return;
    fmt::print("{:7.1f} min  {:<32} income {}/s\n", minute, step,
               PlayerHouse()->GetTotalIncome() * DataManagerKVT::Ins()->MoneyMult);
    latest = std::move(step);
    minutes.push_back(minute);
}

void Pace::Look(double minute) {
    const DataManagerKVT& hub = *DataManagerKVT::Ins();
    if (const auto best = CurrentWorld()->HighestOwnWorker(); best->OwnCount() > 0)
        zorblets.Note(minute, fmt::format("zorblet {} {}", best->Index, best->ID));
    // The first entry of `Datas` does not count as progress.
    if (const auto best = hub.Pickaxes->GetLastOwn(); best != hub.Pickaxes->Datas.front())
        pickaxes.Note(minute, "pickaxe " + best->ID);
    if (const auto last = hub.Rebirth->GetLastOwn()) rebirths.Note(minute, last->ID);
}

std::optional<std::string> Pace::Complaint(double minute) const {
    struct Promise {
        const char* what;
        const Track& track;
        std::size_t index;
        double earliest, latest;
    };
    // `index` counts from 0 in the noted minutes: with 5 rebirths in the data, the last one is
    // entry 4.
    const Promise promises[] = {
        {"first zorblet", zorblets, 0, 0, 1},
        {"first pickaxe", pickaxes, 0, 0, 3},
        {"first rebirth", rebirths, 0, 6, 20},
        {"last rebirth", rebirths, DataManagerKVT::Ins()->Rebirth->Datas.size() - 1, 180, 600},
    };
    for (const auto& [what, track, index, earliest, latest] : promises) {
        const bool hasCome = index < track.minutes.size();
        // Until a step comes, the present minute stands in for it. With no pickaxe, minute 2
        // passes, but minute 4 is over the limit of 3.
        const double when = hasCome ? track.minutes[index] : minute;
        if (when > latest) return fmt::format("the {} does not come within {} minutes", what, latest);
        if (hasCome && when < earliest) return fmt::format("the {} comes before minute {}", what, earliest);
    }

    static constexpr double FirstHour = 60;
    constexpr double LongestLull = 10;
    // The present minute counts as news, so that a lull still going on is found too.
    std::vector<double> news{minute};
    for (const Track* track : {&zorblets, &pickaxes, &rebirths})
        news.insert(news.end(), track->minutes.begin(), track->minutes.end());
    std::ranges::sort(news);
    // The later end is capped at minute 60, so only the part of a gap within the first hour
    // counts: 45 to 70 makes 15 minutes and is too long, 55 to 90 makes 5 and passes.
    const auto lull =
        std::ranges::adjacent_find(news, [](double a, double b) { return std::min(b, FirstHour) - a > LongestLull; });
    if (lull != news.end())
        return fmt::format("nothing new comes for {} minutes after minute {:.1f}", LongestLull, *lull);
    return std::nullopt;
}

}  // namespace playtest
