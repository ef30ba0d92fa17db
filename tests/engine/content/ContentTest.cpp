/*
 * Builds objects and assets from JSON held in memory and checks what comes out: references,
 * overrides, repeats, expressions, events and error messages. The fixture registers a small room
 * that most tests instantiate, with two probes pointing at each other. Probes and creatures record
 * what the loader put in their fields, so tests read results straight from them. Plain records
 * take a separate path, straight to and from JSON text, which is more forgiving than the one for
 * assets.
 */
#include <gmock/gmock.h>

#include "tests/engine/scene/Probe.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

enum class Mood { Calm, Wild };

// The initial values matter: a field that the JSON leaves out keeps them.
struct Record {
    static void Describe(Fields<Record>& fields) {
        fields.Add("count", &Record::count).Add("share", &Record::share).Add("moods", &Record::moods);
    }

    int count = 5;
    float share = 0.1f;
    std::vector<Mood> moods;
};

class Creature : public Asset {
public:
    static void Describe(Fields<Creature>& fields) {
        fields.Add("income", &Creature::income).Add("kin", &Creature::kin).Add("body", &Creature::body);
    }

    double income = 0;
    std::vector<Ref<Creature>> kin;
    Ref<Probe> body;
};

// Constructed before the tests run, so that "Creature" can be named as a class in JSON.
const Register<Creature> classes;

class Content : public EngineTest {
protected:
    Content() {
        // The two probes refer to each other, "@Lamp" downwards and "@.." back up. With the
        // default size of 1 the number is 1 * 2 + 1 = 3. "Rug" carries no component, so it can be
        // removed or skipped without touching a probe.
        Resources::AddFile("Room.json", R"({"parameters": {"label": "room", "size": 1}, // a comment
            "components": {"Probe": {"name": "${label}", "number": "${size * 2 + 1}", "other": "@Lamp"}},
            "children": {"Lamp": {"components": {"Probe": {"name": "${label} lamp", "other": "@.."}}}, "Rug": {}}})");
    }

    static std::vector<std::string> Names(const std::vector<Ref<Probe>>& probes) {
        std::vector<std::string> names;
        for (const auto& probe : probes) names.push_back(probe->name);
        return names;
    }
};

TEST_F(Content, AnObjectFromAFileKeepsItsInnerReferencesAndTakesOverrides) {
    const auto house = Template(R"({"children": {
        "Hall": {"from": "Room"},
        "Attic": {"from": "Room", "with": {"label": "attic", "size": 3},
                  "children": {"Rug": null, "Lamp": {"components": {"Probe": {"other": "@Hall"}}}}}}})");
    const auto hall = house->Find("Hall")->GetComponent<Probe>();
    const auto attic = house->Find("Attic")->GetComponent<Probe>();
    // Each copy of the room is wired to itself: the hall's lamp leads back to the hall and not to
    // the attic or the room's own file.
    EXPECT_EQ(hall->other->other, hall);
    EXPECT_EQ(attic->other->name, "attic lamp");
    // A reference written in an override is resolved from the house, where it is written, so it
    // can reach "Hall", which the room knows nothing of.
    EXPECT_EQ(attic->other->other, hall);
    // The parameters given in "with" are in place before the expression is worked out: 3 * 2 + 1 =
    // 7.
    EXPECT_EQ(attic->number, 7);
    // A null child removes the one that the room brought, in that copy alone.
    EXPECT_TRUE(house->Find("Hall/Rug") && !house->Find("Attic/Rug"));
    EXPECT_TRUE(Probe::Take().empty()) << "a template is dormant";
}

TEST_F(Content, RepeatsMakeRowsGridsAndRingsThatWildcardsCollect) {
    // In a repeat, ${i} counts from 0 and ${n} from 1, so the grid's 2 * 1 * 2 copies are named G0
    // to G3 but labelled g1 to g4.
    const auto root = Template(R"({"components": {"Probe": {"others": ["@Grid/*", "@Ring/R2/**"]}}, "children": {
        "Grid": {"children": {"G${i}": {"from": "Room", "with": {"label": "g${n}"}, "position": [1, 0, 0],
                                        "repeat": {"count": [2, 1, 2], "step": [3, 0, 8]}}}},
        "Ring": {"children": {"R${n}": {"from": "Room", "position": [0, 0, 5], "repeat": {"count": 4, "turn": 90}}}}}})");
    // "*" takes direct children, so the grid's lamps are left out. "**" takes R2 itself and
    // everything below it, and the rug is passed over as it has no probe.
    EXPECT_THAT(Names(root->GetComponent<Probe>()->others), ElementsAre("g1", "g2", "g3", "g4", "room", "room lamp"));
    // The last copy is one step along x and one along z: 1 + 3 = 4 and 0 + 8 = 8.
    EXPECT_EQ(root->Find("Grid/G3")->Position(), (Vec3{4, 0, 8}));
    // The first of the ring stays at (0, 0, 5). R2 is one turn of 90 degrees further, which
    // carries it to x = 5 and turns the object itself as well.
    EXPECT_NEAR(root->Find("Ring/R2")->Position().x, 5, 1e-4);
    EXPECT_NEAR(root->Find("Ring/R2")->EulerAngles().y, 90, 1e-3);
}

TEST_F(Content, OneEntryMakesAFamilyOfAssetsThatReferToEachOther) {
    // A file in the Constants folder can be read in expressions by its bare name, here as
    // ${Kinds}.
    Resources::AddFile("Constants/Kinds.json", R"([{"id": "plain", "factor": 1}, {"id": "gold", "factor": 2.5}])");
    // Two repeats are nested: the outer runs over the beasts and fixes "rung" as the beast's
    // place, the inner runs over the kinds. Together they make cat_plain, cat_gold, owl_plain and
    // owl_gold.
    Resources::AddFile("Zoo.json", R"({"assets": {"all": {"repeat": {"each": ["cat", "owl"], "as": "beast"},
        "parameters": {"rung": "${n}"}, "members": {
            "${beast}_${item.id}": {"repeat": {"each": "${Kinds}"}, "class": "Creature", "body": "Room",
                                    "income": "${10 ^ rung * item.factor}", "kin": ["@${beast}_*", {"income": 1}]}}}}})");
    const auto request = Resources::LoadAsync<Creature>("Zoo#owl_gold");
    // The request is not fulfilled on the spot; the step after it completes the load.
    EXPECT_FALSE(request.IsDone());
    Step();
    const Ref<Creature> owl = request.Result();
    // The owl is the second beast, so its rung is 2, and gold has the factor 2.5: 10 ^ 2 * 2.5 =
    // 250. The power binds more tightly than the product.
    EXPECT_EQ(owl->income, 250);
    // The wildcard yields both owls in order, the asset itself among them, so a family may refer
    // to itself in a circle. The third entry is the nameless creature written in place.
    EXPECT_THAT(owl->kin, ElementsAre(Resources::Load<Creature>("Zoo#owl_plain"), owl, testing::_));
    EXPECT_EQ(owl->body, Resources::Load<Probe>("Room"));
    // An asset of another class than the one asked for gives null, as a missing path does.
    EXPECT_FALSE(Resources::Load<Probe>("Zoo#owl_gold"));
    EXPECT_FALSE(Resources::Load<Creature>("Nowhere"));
}

TEST_F(Content, AnEventCallsTheMethodsOfTheCloneWithItsValueOrTheGivenOne) {
    const auto root = Make(R"({"children": {"A": {"from": "Room"}, "B": {"from": "Room"}}, "components": {"Probe": {
        "onPoke": [{"target": "@A", "method": "SetNumber"}, {"target": "@B", "method": "SetNumber", "argument": 9}]}}})");
    // A receives the raised value, while B has an argument of its own, which takes precedence.
    root->GetComponent<Probe>()->onPoke.Raise(0.25f);
    EXPECT_EQ(root->Find("A")->GetComponent<Probe>()->number, 0.25f);
    EXPECT_EQ(root->Find("B")->GetComponent<Probe>()->number, 9);
}

TEST_F(Content, EachMistakeNamesItsFileAndPlace) {
    // Each pair holds a faulty file and a part of the message it must cause. The parts name the
    // path down to the field, or to the index within a list, so that the place can be found in a
    // large file.
    const std::pair<std::string_view, std::string_view> mistakes[] = {
        {"{\n\"children\": }", "Bad.json: parse error at line 2"},
        {R"({"components": {"Nope": {}}})", R"(Bad.json: components/Nope: there is no class "Nope")"},
        {R"({"children": {"A": {"components": {"Probe": {"nope": 1}}}}})",
         "Bad.json: children/A/components/Probe/nope: unknown field"},
        {R"({"components": {"Probe": {"number": "x"}}})", R"(components/Probe/number: expected a number, found "x")"},
        {R"({"components": {"Probe": {"others": ["@", "@Gone"]}}})", "components/Probe/others/1: there is no object"},
        {R"({"components": {"Probe": {"other": "Gone"}}})", R"(other: there is no Probe at "Gone")"},
        {R"({"components": {"Probe": {"onPoke": [{"target": "@", "method": "Nope"}]}}})",
         "onPoke: the target has no method"},
        {R"({"components": {"Creature": {}}})", "a Creature is no component"},
        {R"({"layer": "Nope"})", R"(layer: there is no layer "Nope")"},
        {R"({"children": {"A": {"from": "Bad"}}})", R"(Bad.json: children/A/from: "Bad" is built from itself)"},
        {R"({"from": "Room", "with": {"nope": 1}})", R"(Bad.json: from: Room.json: there is no parameter "nope")"},
        {R"({"tag": "${nope}"})", R"(tag: "nope" is no parameter or constant)"},
        {R"({"children": {"A": {"repeat": {"count": 2}}}})", R"(children/A: "A" occurs twice)"},
    };
    for (const auto& [json, message] : mistakes) {
        // Each mistake gets a fresh engine, so that no earlier "Bad.json" is remembered. The room
        // is read beforehand and added again, since some of the files build on it.
        const std::string room = *Resources::ReadFile("Room.json");
        Restart();
        Resources::AddFile("Room.json", room);
        Resources::AddFile("Bad.json", std::string(json));
        EXPECT_FALSE(Resources::LoadAny("Bad")) << json;
        // Exactly one error is expected: a mistake must not set off a trail of further messages.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(message)));
    }
}

TEST_F(Content, APlainRecordIsWrittenCompactlyAndReadLeniently) {
    // Enums are written by name, and the float as 0.1 without the digits that widening to double
    // would add.
    EXPECT_EQ(ToJsonText(Record{.moods = {Mood::Wild}}), R"({"count":5,"share":0.1,"moods":["Wild"]})");
    // The missing count keeps its 5 and the unknown field is ignored, whereas in a content file an
    // unknown field is an error.
    const auto read = FromJsonText<Record>(R"({"share": 2, "stranger": true})");
    EXPECT_TRUE(read && read->count == 5 && read->share == 2);
    // These cover broken syntax, a list where an object is due, a number beyond the range of int,
    // and nesting deep enough to exhaust the stack of a careless recursive parser.
    for (const std::string& bad :
         {std::string("{"), std::string("[]"), std::string(R"({"count": 1e99})"), std::string(9999, '[')}) {
        EXPECT_FALSE(FromJsonText<Record>(bad));
    }
}

}  // namespace
