/*
 * Exercises the list, random, weighting and component helpers on small inputs whose results can be
 * worked out by hand. Random helpers are checked by what must hold for any draw, such as a full
 * pass without repeats, or by frequencies over many draws. The engine fixture supplies the random
 * state, the log and the simulated time that some of them need.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "foundation/core/BigNumberKVT.h"
#include "foundation/core/ComponentExtensionKVT.h"
#include "foundation/core/GameObjectExtensionKVT.h"
#include "foundation/core/RandomExtensionKVT.h"
#include "foundation/core/UniquePopListKVT.h"
#include "foundation/core/WeightRandomizerKVT.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
using namespace NQExtension;
using namespace ListExtensionKVT;
using namespace IEnumerableExtensionKVT;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

struct Marker : Component {};

bool IsEven(int number) { return number % 2 == 0; }

using Collections = EngineTest;

TEST_F(Collections, AnEmptyListGivesTheEmptyValueAndDrawsNothing) {
    // Notes the first random value and then restarts, which brings the same sequence back. The
    // last check sees this value again only if none of the calls between them drew a number.
    const float firstDraw = Random::Value();
    Restart();
    std::vector<int> none;
    for (const int value : {RandomElement(none), RandomElement(none, IsEven), PopRandomElement(none), LastElement(none),
                            GetElementClamp(none, 3), PopFirstElement(none), PopLastElement(none), Remove(none, IsEven),
                            FindLast(none, IsEven), MinBy(none, std::identity{}), UniquePopListKVT(none).Pop(),
                            WeightRandomizerKVT<int>().GetRandomItem()}) {
        EXPECT_EQ(value, 0);
    }
    EXPECT_THAT(RandomElements(none, 3), IsEmpty());
    EXPECT_THAT(Mix(none), IsEmpty());
    EXPECT_EQ(Random::Value(), firstDraw);
}

TEST_F(Collections, ReadsAndEditsFindTheRightEnd) {
    std::vector list{1, 2, 3, 4, 5};
    EXPECT_EQ(GetElementClamp(list, -5), 1);
    EXPECT_EQ(GetElementClamp(list, 7), 5);
    EXPECT_EQ(FindLast(list, IsEven), 4);
    // Removes just the first match, leaving 1, 3, 4, 5. Index 4 is then out of range, and swapping
    // 0 and 3 gives 5, 3, 4, 1 before the 9 is added.
    EXPECT_EQ(Remove(list, IsEven), 2);
    EXPECT_THROW(Swap(list, 0, 4), std::out_of_range);
    Swap(list, 0, 3);
    ListExtensionKVT::Add(list, ValueList(std::map<char, int>{{'a', 9}}));
    EXPECT_THAT(ValueList(ToQueue(list)), ElementsAre(5, 3, 4, 1, 9));
    EXPECT_THAT(ReverseEnumerable(list).ToList(), ElementsAre(9, 1, 4, 3, 5));
    EXPECT_THAT(KeyHashset(std::map<char, int>{{'a', 9}}), ElementsAre('a'));
}

TEST_F(Collections, RandomElementsRepeatOnlyAfterAWholePass) {
    const std::vector list{1, 2, 3};
    // Holds no fixed order: the sequence is shuffled again at each ToList.
    const LazySequence<int> shuffled = Shuffle(list);
    UniquePopListKVT unique(list);
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 100; ++i) {
        orders.insert(shuffled.ToList());
        const std::vector<int> five = RandomElements(list, 5);
        ASSERT_EQ(five.size(), 5u);
        // The first three picks are one whole pass over the list. The last two come from a second
        // pass, so they differ from each other but may repeat earlier ones.
        EXPECT_THAT(std::span(five).first(3), UnorderedElementsAre(1, 2, 3));
        EXPECT_NE(five[3], five[4]);
        // Braces evaluate from left to right, and three pops use up exactly one pass, so each turn
        // of the loop starts with a full list.
        EXPECT_THAT((std::vector{unique.Pop(), unique.Pop(), unique.Pop()}), UnorderedElementsAre(1, 2, 3));
    }
    // Three items have 3! = 6 orders. The chance that 100 shuffles miss one of them is below one
    // in a million.
    EXPECT_EQ(orders.size(), 6u) << "each read shuffles anew";
    // Only 2 passes the filter, so it fills all three places. A filter that nothing passes must
    // end with an empty sequence.
    EXPECT_THAT(RandomElements(list, 3, IsEven).ToList(), ElementsAre(2, 2, 2));
    EXPECT_EQ(Count(RandomElements(list, 3, [](int) { return false; })), 0);
}

TEST_F(Collections, TheEarliestExtremeWins) {
    using Entry = std::pair<char, float>;
    const std::vector<Entry> entries{{'a', 3}, {'b', 1}, {'c', 1}, {'d', 7}, {'e', 7}};
    EXPECT_EQ(MinBy(entries, &Entry::second).first, 'b');
    EXPECT_EQ(MaxBy(entries, &Entry::second).first, 'd');

    const std::vector<Entry> withNan{{'a', NAN}, {'b', 1}, {'c', NAN}};
    // NaN ranks below numbers instead of spoiling the comparison: the first NaN is the minimum,
    // and 1 is the maximum.
    EXPECT_EQ(MinBy(withNan, &Entry::second).first, 'a');
    EXPECT_EQ(MaxBy(withNan, &Entry::second).first, 'b');

    const auto prices = *FromJsonText<std::vector<BigNumberKVT>>(R"([1000, {"baseValue": 1500}])");
    // The smallest is found by CompareTo, which ranks as written: 1000 was read as 1|1, while the
    // 1500 given by field keeps exponent 0 and comes first. The sum goes by value: 1000 + 1500 =
    // 2.50K.
    EXPECT_EQ(MinBy(prices, std::identity{}).baseValue, 1500);
    EXPECT_EQ(SumBy(prices, std::identity{}).ToString(), "2.50K");
}

TEST_F(Collections, WeightsDecideHowOftenAnItemComes) {
    const auto randomizer = *FromJsonText<WeightRandomizerKVT<int>>(
        R"({"items": [{"Data": 0, "Weight": 1}, {"Data": 1}, {"Data": 2, "Weight": 3}]})");
    int counts[3] = {};
    std::set<int> rolled;
    for (int i = 0; i < 4000; ++i) {
        ++counts[randomizer.GetRandomItem()];
        rolled.insert(RandomExtensionKVT::Random(PairKVT<int>{2, 4}));
    }
    // The weights are 1, 0 for the entry that names none, and 3, so item 0 comes in a quarter of
    // 4000 draws. The margin of 100 is over three standard deviations, each about 27.
    EXPECT_NEAR(counts[0], 1000, 100);
    EXPECT_EQ(counts[1], 0);
    EXPECT_THAT(rolled, ElementsAre(2, 3, 4));
    // With no weight to go by, the first item is returned.
    EXPECT_EQ(WeightRandomizerKVT<int>({{7, 0}, {8, 0}}).GetRandomItem(), 7);
    randomizer.LogPercent([](int data) { return data; });
    EXPECT_TRUE(WasLogged("2: 3 75%"));
}

TEST_F(Collections, EachBandFallsOffWithItsOwnPower) {
    const DistancePowerConfig config{1, 1, 3, 1, 4, 2};
    // A weight is 1 / (distance + 1) ^ power. Below index 5 the power is 1 for the neighbour and 3
    // further out, giving 2 and 3^3 = 27. Above it the powers are 4 and 2, giving 2^4 = 16 and 3^2
    // = 9.
    for (const auto [index, divisor] : {std::pair{3, 27}, {4, 2}, {5, 1}, {6, 16}, {7, 9}}) {
        EXPECT_FLOAT_EQ(1 / RandomExtensionKVT::GetWeight(5, index, config), divisor);
    }
    // A candidate is the input, so those above the current index lie on the low side.
    const DistancePowerConfig steepLowSide{.PowerLow = 50};
    for (int i = 0; i < 50; ++i) EXPECT_LE(RandomExtensionKVT::GetRandomIndex(2, 6, steepLowSide), 2);
}

TEST_F(Collections, ComponentsAreKeptByIdentity) {
    using namespace ComponentExtensionKVT;
    const auto a = Add<Marker>(), b = Add<Marker>(), c = Add<Marker>();
    c->Object().SetPosition({9, 0, 0});
    std::vector list{a, b, a};
    // Already present, so nothing is added, while c is new and makes the list a, b, a, c.
    // RemoveComponent later takes out both entries of a, which is why popping it then throws.
    AddUniqueComponent(list, b);
    AddUniqueComponent(list, c);
    // a and b both stand at the origin, and the earlier one wins.
    EXPECT_EQ(GetNearest(list, {}), a);
    EXPECT_EQ(GetFurthest(list, {}), c);
    RemoveComponent(list, a);
    EXPECT_THROW(PopComponent(list, a), std::out_of_range);
    EXPECT_THAT(list, ElementsAre(b, c));
    EXPECT_EQ(GameObjectExtensionKVT::AddUniqueComponent<Marker>(a->Object()), a);

    GameObjectExtensionKVT::SetActive(list, false);
    // Runs on a because it has left the list and stays active. Objects come on one by one: b at
    // the start, c after 0.5 seconds.
    a->StartRoutine(GameObjectExtensionKVT::IEActive(list, 0.5f));
    Advance(0.4);
    EXPECT_TRUE(b->Object().IsActive() && !c->Object().IsActive());
    Advance(0.2);
    EXPECT_TRUE(c->Object().IsActive());
}

}  // namespace
