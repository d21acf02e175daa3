/*
 * Checks that the observable list and dictionary report each change with the right data and in the
 * right order, and that rejected operations leave the contents as they were. Tests subscribe
 * first, then change the container, and compare a text log of the events with the expected
 * sequence. A count event follows the add, remove or reset that altered the size, while replacing
 * or moving an entry sends none. The dictionary tests also cover the order of iteration and the
 * different answers to a missing key.
 */
#include "platform/rx/ReactiveCollection.h"

#include "platform/rx/ReactiveDictionary.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace rr::platform::rx {
namespace {

// Records every change of a collection as text, in the order the streams reported them.
template <class Collection>
std::vector<DisposablePtr> RecordChanges(Collection& c, std::vector<std::string>& log) {
    // The callbacks keep a reference to the log, so it must outlive the subscriptions made here.
    std::vector<DisposablePtr> handles;
    handles.push_back(c.ObserveAdd().Subscribe(
        [&log](const auto& e) { log.push_back("add " + std::to_string(e.index) + ":" + e.value); }));
    handles.push_back(c.ObserveRemove().Subscribe(
        [&log](const auto& e) { log.push_back("remove " + std::to_string(e.index) + ":" + e.value); }));
    handles.push_back(c.ObserveReplace().Subscribe([&log](const auto& e) {
        log.push_back("replace " + std::to_string(e.index) + ":" + e.oldValue + ">" + e.newValue);
    }));
    handles.push_back(c.ObserveMove().Subscribe([&log](const auto& e) {
        log.push_back("move " + std::to_string(e.oldIndex) + ">" + std::to_string(e.newIndex) + ":" +
                      e.value);
    }));
    handles.push_back(c.ObserveReset().Subscribe([&log] { log.push_back("reset"); }));
    handles.push_back(
        c.ObserveCountChanged().Subscribe([&log](int n) { log.push_back("count " + std::to_string(n)); }));
    return handles;
}

TEST(ReactiveCollection, ReportsEveryKindOfChange) {
    ReactiveCollection<std::string> list{"a"};
    std::vector<std::string> log;
    auto handles = RecordChanges(list, log);
    list.Add("b");
    list.Insert(0, "c");
    list.Set(1, "A");
    list.Move(0, 2);
    EXPECT_TRUE(list.Remove("b"));
    EXPECT_FALSE(list.Remove("missing"));
    list.Clear();
    list.Clear();
    // The initial "a" is not reported, as it was there before subscribing. The list goes from [a,
    // b] to [c, a, b], [c, A, b] and, after the move, [A, b, c], which is why "b" is removed at
    // index 1. Removing a missing value reports nothing, and the second Clear reports a reset but
    // no count, as the size was already 0.
    EXPECT_EQ(log,
              (std::vector<std::string>{"add 1:b", "count 2", "add 0:c", "count 3", "replace 1:a>A",
                                        "move 0>2:c", "remove 1:b", "count 2", "reset", "count 0", "reset"}));
    EXPECT_EQ(list.Count(), 0);
}

TEST(ReactiveCollection, ContentsFollowTheChanges) {
    ReactiveCollection<int> list{1, 2, 3, 4};
    // Moving the last entry to the front gives [4, 1, 2, 3], and removing index 1 then leaves [4,
    // 2, 3].
    list.Move(3, 0);
    list.RemoveAt(1);
    // An index equal to the size is allowed here and appends.
    list.Insert(3, 9);
    EXPECT_EQ(list.Items(), (std::vector<int>{4, 2, 3, 9}));
    EXPECT_EQ(list[3], 9);
}

TEST(ReactiveCollection, BadIndexThrowsAndChangesNothing) {
    ReactiveCollection<int> list{1, 2};
    int counts = 0;
    auto d = list.ObserveCountChanged().Subscribe([&] { ++counts; });
    EXPECT_THROW(list.RemoveAt(2), std::out_of_range);
    // With two entries, 2 is the last index Insert accepts, whereas for RemoveAt it is already out
    // of range.
    EXPECT_THROW(list.Insert(3, 0), std::out_of_range);
    EXPECT_THROW(list.Set(-1, 0), std::out_of_range);
    EXPECT_THROW(list.Move(0, 2), std::out_of_range);
    EXPECT_THROW(static_cast<void>(list[5]), std::out_of_range);
    EXPECT_EQ(list.Items(), (std::vector<int>{1, 2}));
    EXPECT_EQ(counts, 0);
}

TEST(ReactiveCollection, DisposeCompletesTheStreams) {
    ReactiveCollection<int> list;
    int completed = 0;
    auto before =
        list.ObserveAdd().Subscribe([](const auto&) {}, [](std::exception_ptr) {}, [&] { ++completed; });
    list.Dispose();
    auto after =
        list.ObserveRemove().Subscribe([](const auto&) {}, [](std::exception_ptr) {}, [&] { ++completed; });
    // The early subscriber was completed by Dispose, the late one on subscribing to the finished
    // stream.
    EXPECT_EQ(completed, 2);
}

TEST(ReactiveDictionary, KeepsInsertionOrderThroughReplaceAndRemove) {
    ReactiveDictionary<std::string, int> quests;
    quests.Add("kill", 1);
    quests.Add("save", 2);
    quests.Add("drive", 3);
    // Setting an existing key changes its value in place, so "kill" stays in front.
    quests.Set("kill", 10);
    EXPECT_TRUE(quests.Remove("save"));
    // Removal gave up the old position, so "save" now comes last, behind "drive".
    quests.Set("save", 20);
    std::vector<std::string> keys;
    for (const auto& [key, value] : quests)
        keys.push_back(key + "=" + std::to_string(value));
    EXPECT_EQ(keys, (std::vector<std::string>{"kill=10", "drive=3", "save=20"}));
    EXPECT_EQ(quests.At("drive"), 3);
    EXPECT_EQ(*quests.Find("save"), 20);
}

TEST(ReactiveDictionary, ReportsChanges) {
    ReactiveDictionary<int, std::string> names;
    std::vector<std::string> log;
    auto add = names.ObserveAdd().Subscribe(
        [&](const auto& e) { log.push_back("add " + std::to_string(e.key) + e.value); });
    auto remove = names.ObserveRemove().Subscribe(
        [&](const auto& e) { log.push_back("remove " + std::to_string(e.key) + e.value); });
    auto replace = names.ObserveReplace().Subscribe([&](const auto& e) {
        log.push_back("replace " + std::to_string(e.key) + e.oldValue + ">" + e.newValue);
    });
    auto reset = names.ObserveReset().Subscribe([&] { log.push_back("reset"); });
    auto count =
        names.ObserveCountChanged().Subscribe([&](int n) { log.push_back("count " + std::to_string(n)); });
    // For an absent key Set acts as an add and changes the count; the next call finds the key and
    // reports a replacement only.
    names.Set(1, "a");
    names.Set(1, "b");
    EXPECT_FALSE(names.Remove(2));
    EXPECT_TRUE(names.Remove(1));
    names.Add(3, "c");
    names.Clear();
    EXPECT_EQ(log, (std::vector<std::string>{"add 1a", "count 1", "replace 1a>b", "remove 1b", "count 0",
                                             "add 3c", "count 1", "reset", "count 0"}));
}

TEST(ReactiveDictionary, MissingAndDuplicateKeys) {
    ReactiveDictionary<std::string, int> map;
    map.Add("a", 1);
    EXPECT_THROW(map.Add("a", 2), std::invalid_argument);
    // The rejected Add must not overwrite the stored value.
    EXPECT_EQ(map.At("a"), 1);
    EXPECT_THROW(static_cast<void>(map.At("b")), std::out_of_range);
    // For a missing key At throws, Find returns null, and TryGetValue returns false and leaves the
    // output variable as it was, here at -1.
    EXPECT_EQ(map.Find("b"), nullptr);
    int value = -1;
    EXPECT_FALSE(map.TryGetValue("b", value));
    EXPECT_EQ(value, -1);
    EXPECT_TRUE(map.TryGetValue("a", value));
    EXPECT_EQ(value, 1);
}

} // namespace
} // namespace rr::platform::rx
