/*
 * Checks a script's claim about the game and fails the step if it does not hold. Expect takes an
 * optional "not", finds the check by its name and hands it the remaining words; the check returns
 * a Finding that says whether the claim holds and what was seen. A failed claim throws StepFailure
 * with that text, while a badly written one throws UsageError.
 */
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <compare>

#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/ui/HitTest.h"
#include "tools/playtest/Objects.h"
#include "tools/playtest/Steps.h"

using namespace engine;

namespace playtest {
namespace {

struct Finding {
    bool holds;
    std::string seen;  ///< What is so, for the message.
};

/// Takes "OPERATOR VALUE". Compares as numbers if both sides are numbers.
bool Satisfies(const std::string& actual, Arguments& arguments) {
    const std::string relation = arguments.Word();
    const std::string wanted = arguments.Word();
    if (relation == "contains") return actual.find(wanted) != std::string::npos;

    const auto left = ParseNumber(actual), right = ParseNumber(wanted);
    // "1.0" = "1" holds, because both are numbers; if either is not, the texts must match.
    if (relation == "=" || relation == "!=")
        return (left && right ? left == right : actual == wanted) == (relation == "=");
    // Unless both sides are numbers the result is unordered, and then all four comparisons below
    // are false.
    const std::partial_ordering order = left && right ? *left <=> *right : std::partial_ordering::unordered;
    if (relation == "<") return order < 0;
    if (relation == "<=") return order <= 0;
    if (relation == ">") return order > 0;
    if (relation == ">=") return order >= 0;
    throw UsageError(relation + " is none of = != < <= > >= contains");
}

/// A read of the wrong type gives its default, so only the right one gives the same under two defaults.
std::string StoredText(const std::string& key) {
    // A missing key gives 0 and then 1, which differ, and so falls through to the string.
    if (Prefs::GetInt(key, 0) == Prefs::GetInt(key, 1)) return fmt::to_string(Prefs::GetInt(key));
    if (Prefs::GetFloat(key, 0) == Prefs::GetFloat(key, 1)) return fmt::to_string(Prefs::GetFloat(key));
    return Prefs::GetString(key);
}

Finding Stored(Playthrough&, Arguments& arguments) {
    const std::string key = arguments.Word();
    const std::string value = StoredText(key);
    // This runs before the look at whether the key exists, so that the words are taken and a wrong
    // operator is reported either way.
    const bool satisfies = arguments.IsEmpty() || Satisfies(value, arguments);
    if (!Prefs::Has(key)) return {false, "nothing is stored under " + key};
    return {satisfies, fmt::format("{} is \"{}\"", key, value)};
}

Finding Text(Playthrough&, Arguments& arguments) {
    const std::string wanted = arguments.Word();
    const std::vector<std::string> texts = HitTest::VisibleTexts();
    return {std::ranges::any_of(texts, [&](const std::string& text) { return text.find(wanted) != std::string::npos; }),
            fmt::format("the screen shows {}", texts)};
}

Finding Active(Playthrough&, Arguments& arguments) {
    const Ref<SceneObject> object = FindBySuffix(arguments.Word());
    if (!object) return {false, "there is no such object"};
    return {object->IsActive(), object->Path() + (object->IsActive() ? " is active" : " is inactive")};
}

Finding Near(Playthrough&, Arguments& arguments) {
    const Vec3 position = ObjectAt(arguments.Word()).Position();
    // After the first path, two words are left for PATH RADIUS and four for X Y Z RADIUS. The
    // braces evaluate the three numbers from left to right, which a call in parentheses would not
    // promise.
    const Vec3 place = arguments.Count() == 2 ? ObjectAt(arguments.Word()).Position()
                                              : Vec3{arguments.Number(), arguments.Number(), arguments.Number()};
    const float distance = glm::distance(position, place);
    return {distance <= arguments.Number(),
            fmt::format("it is at {:.2f} {:.2f} {:.2f}, {:.2f} away", position.x, position.y, position.z, distance)};
}

Finding Height(Playthrough&, Arguments& arguments) {
    const float height = ObjectAt(arguments.Word()).Position().y;
    // The check uses the full value; only the message is rounded.
    return {Satisfies(fmt::format("{}", height), arguments), fmt::format("it is {:.2f} high", height)};
}

// The assignment must contain an =, which AnalyticsEvent ensures. A wanted value that is no number
// never equals a numeric parameter, since ParseNumber then gives nothing.
bool HasParameter(const Json& event, std::string_view assignment) {
    const std::size_t equals = assignment.find('=');
    const Json* value = event.At("params").Find(assignment.substr(0, equals));
    const std::string_view wanted = assignment.substr(equals + 1);
    return value && (value->IsString() ? value->AsString() == wanted : value->AsNumber() == ParseNumber(wanted));
}

Finding AnalyticsEvent(Playthrough& play, Arguments& arguments) {
    const std::string name = arguments.Word();
    std::vector<std::string> parameters;
    while (!arguments.IsEmpty()) {
        if (parameters.emplace_back(arguments.Word()).find('=') == std::string::npos)
            throw UsageError("an = is missing");
    }

    Finding finding{false, "none of that name was sent"};
    for (const Json& event : play.AnalyticsEvents()) {
        if (event.At("name").AsString() != name) continue;
        const auto isGiven = [&event](const std::string& parameter) { return HasParameter(event, parameter); };
        // One event with all the parameters is enough. Failing that, the finding of the last event
        // with the name stays, for the message.
        finding = {std::ranges::all_of(parameters, isGiven), "the log has " + event.Dump()};
        if (finding.holds) break;
    }
    return finding;
}

Finding TimeScale(Playthrough&, Arguments& arguments) {
    // The number is narrowed first, since 0.3 as a double differs from 0.3 as a float.
    return {Time::Scale() == static_cast<float>(arguments.Number()),
            fmt::format("the time scale is {}", Time::Scale())};
}

constexpr std::pair<std::string_view, Finding (*)(Playthrough&, Arguments&)> Checks[] = {
    {"stored", Stored},        {"text", Text},           {"active", Active}, {"near", Near}, {"height", Height},
    {"event", AnalyticsEvent}, {"timescale", TimeScale},
};

void Expect(Playthrough& play, Arguments& arguments) {
    const bool wanted = !arguments.Take("not");
    for (const auto& [name, check] : Checks) {
        if (!arguments.Take(name)) continue;
        const Finding finding = check(play, arguments);
        // With "not" in front, a claim that holds is the failure.
        if (finding.holds != wanted) throw StepFailure(finding.seen);
        return;
    }
    throw UsageError("there is no such check");
}

const StepFamily steps{{"expect",
                        "[not] stored KEY [OPERATOR VALUE] | text TEXT | active PATH | near PATH X Y Z RADIUS | "
                        "near PATH PATH RADIUS | height PATH OPERATOR METRES | event NAME [KEY=VALUE...] | timescale N",
                        Expect}};

}  // namespace
}  // namespace playtest
