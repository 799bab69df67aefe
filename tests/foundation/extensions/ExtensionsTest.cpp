/*
 * Checks the collection, list, dictionary, callback, number, platform and enum helpers by calling
 * them on small literal inputs and comparing whole results, so order, duplicates and edge answers
 * count as much as the values. Where the order or number of calls matters, a lambda records what
 * it is handed in a local variable that the test compares afterwards. The tests share no fixture.
 * State outside a test's own variables is the engine's random generator, which has to be seeded
 * before its draws can be compared, and the descriptions attached to an enum type, which have to
 * be attached before they are looked up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "foundation/extensions/ActionExtensions.h"
#include "foundation/extensions/ApplicationExtensions.h"
#include "foundation/extensions/DictionaryExtensions.h"
#include "foundation/extensions/DoubleExtensions.h"
#include "foundation/extensions/EnumDesc.h"
#include "foundation/extensions/EnumerableExtensions.h"
#include "foundation/extensions/ICollectionExtensions.h"
#include "foundation/extensions/IListExtensions.h"
#include "foundation/extensions/ListUtils.h"
#include "foundation/extensions/RuntimePlatformExtensions.h"
#include "foundation/extensions/StringPair.h"

namespace {

using namespace foundation;

// The virtual destructor makes the type polymorphic, so the concrete type behind an Animal pointer
// can be told at run time. Without a virtual member a dynamic_cast down to Cat would not compile.
struct Animal {
    virtual ~Animal() = default;
};
struct Cat : Animal {};
struct Dog : Animal {};

// A record whose copy is its own operation, as saved records have.
struct Note {
    std::string text;
    int copies = 0;
    // Raises the counter, while a plain copy keeps it. That difference lets a test tell which of
    // the two operations made an element.
    Note Clone() const { return Note{text, copies + 1}; }
    // The angle brackets show up in the expected text, which proves that ArrayString went through
    // this method.
    std::string ToString() const { return "<" + text + ">"; }
};

TEST(CollectionExtensions, ArrayStringForms) {
    const std::vector<std::string> texts = {"a", "b"};
    const std::vector<std::string> none;
    const std::vector<int> one = {7};
    const std::vector<std::vector<int>> nested = {{1, 2}, {}};
    const std::vector<double> numbers = {0.5, 2.0};
    const std::vector<Note> notes = {{"x"}, {"y"}};
    // The elements of a vector<bool> are proxies rather than real bools, so this input covers a
    // case of its own. The words come out capitalised.
    EXPECT_EQ(ICollectionExtensions::ArrayString(std::vector<bool>{true, false}), "[True,False]");
    // The cast gives the null pointer an element type, since a bare nullptr has none to deduce.
    EXPECT_EQ(ICollectionExtensions::ArrayString(static_cast<const std::vector<int>*>(nullptr)),
              "null");
    EXPECT_EQ(ICollectionExtensions::ArrayString(none), "[]");
    EXPECT_EQ(ICollectionExtensions::ArrayString(texts), "[a,b]");
    EXPECT_EQ(ICollectionExtensions::ArrayString(&texts), "[a,b]");
    EXPECT_EQ(ICollectionExtensions::ArrayString(one), "[7]");
    // Inner lists are formatted by the same rules, so an empty one shows as [] and leaves its
    // comma in place.
    EXPECT_EQ(ICollectionExtensions::ArrayString(nested), "[[1,2],[]]");
    EXPECT_EQ(ICollectionExtensions::ArrayString(numbers), "[0.5,2]");
    EXPECT_EQ(ICollectionExtensions::ArrayString(notes), "[<x>,<y>]");

    // A null list gives the text "null", but a null element inside a list is an error.
    const std::vector<std::shared_ptr<int>> holes = {std::make_shared<int>(1), nullptr};
    EXPECT_THROW(ICollectionExtensions::ArrayString(holes), std::invalid_argument);
}

TEST(CollectionExtensions, SelectOfTypeAndClone) {
    const std::vector<int> numbers = {1, 2, 3};
    // Select here filters nothing: it gives one answer per element, so 1, 2, 3 become true, false,
    // true.
    EXPECT_EQ(ICollectionExtensions::Select(numbers, [](int n) { return n % 2 == 1; }),
              (std::vector<bool>{true, false, true}));

    Cat cat;
    Dog dog;
    // The same cat stands at both ends, with a null and a dog between. The result must keep the
    // duplicate and drop the other two without failing on the null.
    const std::vector<Animal*> animals = {&cat, nullptr, &dog, &cat};
    EXPECT_EQ(ICollectionExtensions::OfType<Cat>(animals), (std::vector<Cat*>{&cat, &cat}));
    const std::vector<std::shared_ptr<Animal>> shared = {std::make_shared<Dog>(),
                                                         std::make_shared<Cat>()};
    EXPECT_EQ(ICollectionExtensions::OfType<Dog>(shared).size(), 1u);

    const std::vector<Note> notes = {{"a"}, {"b"}};
    const auto copies = ICollectionExtensions::Clone(notes);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[1].text, "b");
    EXPECT_EQ(copies[1].copies, 1);  // made by Clone(), not by copying
    // One null among valid pointers is enough to make the whole call throw.
    const std::vector<std::shared_ptr<Note>> pointers = {std::make_shared<Note>(Note{"p"}),
                                                         nullptr};
    EXPECT_THROW(ICollectionExtensions::Clone(pointers), std::invalid_argument);
}

TEST(EnumerableExtensions, FoldsSearchesAndEmptyAnswers) {
    const std::vector<int> empty;
    const std::vector<double> noDoubles;
    // An empty list answers with the lowest int32 value, which a caller cannot tell from a list
    // that really holds that value as its maximum.
    EXPECT_EQ(EnumerableExtensions::Max(empty), std::numeric_limits<int32_t>::min());
    // The literal is the lowest finite double, not negative infinity.
    EXPECT_EQ(EnumerableExtensions::Max(noDoubles), -1.7976931348623157e308);
    EXPECT_EQ(EnumerableExtensions::Sum(empty), 0);
    // The sum wraps in 32 bits: 2147483647 + 1 gives -2147483648 instead of throwing or widening.
    EXPECT_EQ(EnumerableExtensions::Sum(std::vector<int>{std::numeric_limits<int32_t>::max(), 1}),
              std::numeric_limits<int32_t>::min());
    EXPECT_EQ(EnumerableExtensions::Max(std::vector<int>{-3, 9, 2}), 9);
    // Both values are negative, so a search that started from 0 would wrongly answer 0.
    EXPECT_EQ(EnumerableExtensions::Max(std::vector<double>{-3.5, -1.25}), -1.25);
    const std::vector<std::string> words = {"ab", "abcd", "a"};
    // The selector's sizes are added up: 2 + 4 + 1 = 7.
    EXPECT_EQ(EnumerableExtensions::Sum(words, [](const std::string& w) { return w.size(); }), 7);
    EXPECT_EQ(EnumerableExtensions::Max(words, [](const std::string& w) { return w.size(); }), 4);
    EXPECT_EQ(
        EnumerableExtensions::Aggregate(
            words, std::string(">"), [](std::string acc, const std::string& w) { return acc + w; }),
        ">ababcda");

    // Counts the predicate calls over both searches. The empty list adds none, so a final count of
    // 3 proves that the search stopped at index 2 and never reached the second 30.
    int asked = 0;
    const auto isThird = [&](int n) { return ++asked, n == 30; };
    EXPECT_EQ(EnumerableExtensions::FirstIndex(empty, isThird), -1);
    EXPECT_EQ(EnumerableExtensions::FirstIndex(std::vector<int>{10, 20, 30, 30, 40}, isThird), 2);
    EXPECT_EQ(asked, 3);

    std::vector<int> seen;
    EnumerableExtensions::ForEach(std::vector<int>{3, 1, 2}, [&](int n) { seen.push_back(n); });
    EXPECT_EQ(seen, (std::vector<int>{3, 1, 2}));

    const std::vector<std::string> fruit = {"apple", "avocado", "banana"};
    // The selector gives only the key to compare; the result holds the elements themselves.
    // "apple" and "avocado" share the key 'a', so the earlier one stays.
    EXPECT_EQ(
        EnumerableExtensions::SelectDistinct(fruit, [](const std::string& w) { return w[0]; }),
        (std::vector<std::string>{"apple", "banana"}));
}

TEST(EnumerableExtensions, CalculateHashIsStableAndWraps) {
    // Each step multiplies the hash by 31 and adds the element: 1, then 1 * 31 + 2 = 33, then 33 *
    // 31 + 3 = 1026.
    EXPECT_EQ(EnumerableExtensions::CalculateHash(std::vector<int>{1, 2, 3}), 1026);
    EXPECT_EQ(EnumerableExtensions::CalculateHash(std::vector<int>{}), 0);
    const std::vector<std::shared_ptr<int>> withNull = {std::make_shared<int>(5), nullptr};
    // A null element adds 0 but still takes its step, so the 5 is multiplied once more and gives
    // 155.
    EXPECT_EQ(EnumerableExtensions::CalculateHash(withNull), 5 * 31);
    // 31^7 overflows 32 bits; signed wrap-around must give the same as unsigned arithmetic.
    const std::vector<int> ones(8, 1);
    // The reference value is built in unsigned arithmetic, where wrap-around is well defined, and
    // cast to signed only for the comparison.
    uint32_t expected = 0;
    for (int i = 0; i < 8; ++i) expected = expected * 31u + 1u;
    EXPECT_EQ(EnumerableExtensions::CalculateHash(ones), static_cast<int32_t>(expected));
    // Texts hash the same on every run, so two equal pairs hash alike.
    EXPECT_EQ(StringPair("a", "bc").GetHashCode(), StringPair("a", "bc").GetHashCode());
    // Equal halves cancel out to 0, as they would in a xor of two hashes.
    EXPECT_EQ(StringPair("ab", "ab").GetHashCode(), 0);
}

TEST(ListExtensions, RemoveAllSeesElementsFromLastToFirst) {
    std::vector<int> list = {1, 2, 3, 4, 5, 6};
    std::vector<int> seen;
    // The predicate sees each element exactly once, the 6 first. The recorded order matters to
    // predicates with side effects, while the survivors still keep their original order.
    IListExtensions::RemoveAll(list, [&](int n) {
        seen.push_back(n);
        return n % 2 == 0;
    });
    EXPECT_EQ(seen, (std::vector<int>{6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(list, (std::vector<int>{1, 3, 5}));
}

TEST(ListExtensions, ShufflesArePermutationsAndCopiesLeaveInputAlone) {
    std::vector<int> empty;
    std::vector<int> single = {9};
    // This Shuffle works in place. Lists of no or one element are its boundary cases, as there is
    // nothing to swap.
    ListUtils::Shuffle(empty);
    ListUtils::Shuffle(single);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(single, std::vector<int>{9});

    std::vector<int> input(50);
    for (int i = 0; i < 50; ++i) input[static_cast<size_t>(i)] = i;
    const std::vector<int> original = input;
    // Unlike ListUtils::Shuffle, this one returns a shuffled copy, and the next check proves that
    // the argument stayed as it was.
    std::vector<int> shuffled = IListExtensions::Shuffle(input);
    EXPECT_EQ(input, original);
    EXPECT_NE(shuffled, original);  // 1 in 50! of failing
    // The input was 0 to 49 in ascending order, so sorting must bring it back exactly. A lost or
    // doubled element would show here.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, original);
}

TEST(ListExtensions, RandomItemFromTheEngineGenerator) {
    const std::vector<std::string> clips = {"a", "b", "c"};
    // Seeding twice with the same number must repeat all 20 picks. That holds only if the picks
    // are drawn from this generator, since another source would not be reset by the call.
    eng::Random::Seed(7);
    std::vector<std::string> first;
    for (int i = 0; i < 20; ++i) first.push_back(IListExtensions::GetRandomItem(clips));
    eng::Random::Seed(7);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(IListExtensions::GetRandomItem(clips), first[static_cast<size_t>(i)]);
    // A count of 20 would mean that each draw gave the same clip, which the repeat check above
    // would not notice.
    EXPECT_NE(std::count(first.begin(), first.end(), first[0]), 20);

    const std::vector<int> none;
    // There is no default to fall back on for an empty list, so picking from one throws.
    EXPECT_THROW(IListExtensions::GetRandomItem(none), std::out_of_range);
}

TEST(EnumerableExtensions, ToDefaultingDictionaryLaterElementWins) {
    const std::vector<std::string> words = {"bee", "ant", "bat", "cow"};
    const auto firstLetter = [](const std::string& w) { return w[0]; };
    // Keys stand in the order of their first appearance. "bat" comes after "bee" and replaces its
    // value, but the key 'b' keeps its first place.
    const auto byLetter = EnumerableExtensions::ToDefaultingDictionary(words, firstLetter);
    EXPECT_EQ(byLetter.Keys(), (std::vector<char>{'b', 'a', 'c'}));
    EXPECT_EQ(byLetter.Item('b'), "bat");
    // Reading a missing key gives the default, here an empty string, instead of throwing.
    EXPECT_EQ(byLetter.Item('z'), "");
    // This form also takes a value selector and an explicit default. "ant" becomes 3 * 10 = 30,
    // and four words with three first letters leave three entries.
    const auto lengths = EnumerableExtensions::ToDefaultingDictionary(
        words, firstLetter, [](const std::string& w) { return static_cast<int>(w.size()) * 10; },
        -1);
    EXPECT_EQ(lengths.Item('a'), 30);
    EXPECT_EQ(lengths.Item('q'), -1);
    EXPECT_EQ(lengths.Count(), 3u);
}

TEST(DictionaryExtensions, MinusKeepsEntriesOfAWhoseKeyIsNotInBInAsOrder) {
    DefaultingDictionary<std::string, int> a(-1);
    // Count() is read before the new entry goes in, so the values are the insertion positions: z =
    // 0, x = 1, y = 2.
    for (const char* key : {"z", "x", "y"}) a.SetItem(key, static_cast<int>(a.Count()));
    DefaultingDictionary<std::string, int> b(0);
    // The value under x differs from the one in a, which shows that only keys are compared. The
    // key w has no partner in a and must not appear in the result.
    b.SetItem("x", 99);
    b.SetItem("w", 0);
    const auto rest = DictionaryExtensions::Minus(a, b);
    EXPECT_EQ(rest.Keys(), (std::vector<std::string>{"z", "y"}));
    EXPECT_EQ(rest.Item("y"), 2);
    EXPECT_EQ(rest.Item("x"), -1);  // a's default comes along
    EXPECT_EQ(DictionaryExtensions::Minus(a, a).Count(), 0u);
}

TEST(ActionExtensions, SafeFireCallsASetCallbackOfAnyArityAndSkipsAnUnsetOne) {
    // Each callback that runs adds one text, so this list shows both which callbacks fired and
    // with which arguments.
    std::vector<std::string> calls;
    ActionExtensions::SafeFire(std::function<void()>([&] { calls.push_back("none"); }));
    ActionExtensions::SafeFire(
        std::function<void(int)>([&](int a) { calls.push_back(std::to_string(a)); }), 1);
    ActionExtensions::SafeFire(
        std::function<void(int, const std::string&)>(
            [&](int a, const std::string& b) { calls.push_back(std::to_string(a) + b); }),
        2, std::string("b"));
    ActionExtensions::SafeFire(std::function<void(int, int, int)>([&](int a, int b, int c) {
                                   calls.push_back(std::to_string(a + b + c));
                               }),
                               1, 2, 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"none", "1", "2b", "6"}));

    // Calling an empty std::function directly throws std::bad_function_call, so reaching the last
    // check with still four entries proves that the calls were skipped.
    ActionExtensions::SafeFire(std::function<void()>{});
    ActionExtensions::SafeFire(std::function<void(int, const std::string&)>{}, 2,
                               std::string("abc"));
    ActionExtensions::SafeFire(std::function<void(int, int, int)>{}, 1, 2, 3);
    EXPECT_EQ(calls.size(), 4u);
}

TEST(DoubleExtensions, StandardDeviationDividesByTheCount) {
    struct Case {
        const char* what;
        std::vector<double> values;
        double deviation;
    };
    // In the first row the mean is 5 and the squared distances add up to 32, so the result is the
    // root of 32 / 8, which is 2. The last row must give 0 rather than divide by a count of zero.
    const Case cases[] = {
        {"the textbook eight", {2, 4, 4, 4, 5, 5, 7, 9}, 2.0},
        {"two values", {1, 3}, 1.0},  // n - 1 would give the square root of 2
        {"one value", {3.5}, 0.0},
        {"no values", {}, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(DoubleExtensions::StandardDeviation(c.values), c.deviation) << c.what;
}

TEST(RuntimePlatformExtensions, EditorsAndDesktopPlayersAreTheirOwnKinds) {
    using P = RuntimePlatform;
    struct Case {
        // Printed when a check fails, since a bare enum value would not tell which row it was.
        const char* what;
        P platform;
        bool editor;
        bool standalone;
    };
    // Each row feeds both functions, so a platform that counts as both kinds would be caught. The
    // two Linux platforms count as neither, although their names suggest otherwise.
    const Case cases[] = {
        {"OSXEditor", P::OSXEditor, true, false},
        {"WindowsEditor", P::WindowsEditor, true, false},
        {"OSXPlayer", P::OSXPlayer, false, true},
        {"WindowsPlayer", P::WindowsPlayer, false, true},
        {"LinuxPlayer", P::LinuxPlayer, false, false},
        {"LinuxEditor", P::LinuxEditor, false, false},
        {"Android", P::Android, false, false},
        {"IPhonePlayer", P::IPhonePlayer, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RuntimePlatformExtensions::IsEditor(c.platform), c.editor) << c.what;
        EXPECT_EQ(ApplicationExtensions::IsStandalone(c.platform), c.standalone) << c.what;
    }
    EXPECT_EQ(RuntimePlatformExtensions::Parse("Android"), P::Android);
    // An unknown name gives a value of its own instead of an exception, so callers have to check
    // for it.
    EXPECT_EQ(RuntimePlatformExtensions::Parse("Amiga"), P::Unknown);
}

TEST(EnumDesc, GivesTextsByPositionAndASettableDescription) {
    // A local enum gets its own EnumDescs instantiation, so nothing attached here can reach
    // another test.
    enum class Clip { Jump, Land };
    EnumDescs<Clip>::Attach(Clip::Jump, {"jump", "sfx/jump"});
    EXPECT_EQ(EnumDescs<Clip>::Text(Clip::Jump, 0), "jump");
    EXPECT_EQ(EnumDescs<Clip>::Text(Clip::Jump, 1), "sfx/jump");
    // Two texts were attached, so position 2 lies just past the end and gives an empty text.
    EXPECT_EQ(EnumDescs<Clip>::Text(Clip::Jump, 2), "");
    // A value that had nothing attached gives a null pointer, so the result of Find needs a check
    // before use.
    EXPECT_EQ(EnumDescs<Clip>::Find(Clip::Land), nullptr);
    EXPECT_EQ(EnumDescs<Clip>::Find(Clip::Jump)->Desc(), "");
    // The change goes through the returned pointer into the stored entry, because the next Find
    // sees the new text.
    EnumDescs<Clip>::Find(Clip::Jump)->SetDesc("set later");
    EXPECT_EQ(EnumDescs<Clip>::Find(Clip::Jump)->Desc(), "set later");
}

}  // namespace
