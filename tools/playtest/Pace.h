#pragma once

#include <optional>
#include <string>
#include <vector>

namespace playtest {

/// Watches a new player's progress, and holds it against the pace that docs/pace.md promises.
class Pace {
public:
    /// Prints and notes whatever is new since the last look.
    void Look(double minute);
    /// The first promise that is broken by now, if any is.
    std::optional<std::string> Complaint(double minute) const;

private:
    /// When each step of one kind of progress was first seen.
    struct Track {
        std::string latest;
        std::vector<double> minutes;

        void Note(double minute, std::string step);
    };

    Track zorblets;
    Track pickaxes;
    Track rebirths;
};

}  // namespace playtest
