#include "store/RecordStage.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using store::RecordStage;

// What the thread saw, record by record, joined into one text each.
struct Seen {
    std::vector<std::string> records;
    int thens = 0;
    std::size_t recordsAtThen = 0;
};

RecordStage::Builder Recorder(Seen& seen) {
    return [&seen](std::span<const std::string_view> texts) {
        std::string joined;
        for (std::string_view t : texts) joined += std::string(t) + "|";
        seen.records.push_back(joined);
    };
}

// The texts are copies: the caller's buffer is used again at once, as the
// record reader's is. `before` runs first; empty texts and a record larger
// than the thread's blocks of copied text arrive whole, in the order handed
// over; and `then` runs once, after the last.
TEST(RecordStage, BuildsEveryRecordInOrderFromCopiesThenRunsThenOnce) {
    Seen seen;
    const std::string huge(200 * 1024, 'x');
    std::vector<std::string> expected{"before"};
    {
        RecordStage stage(300, 2,
                          {.before = [&seen] { seen.records.push_back("before"); },
                           .build = Recorder(seen),
                           .then =
                               [&seen] {
                                   ++seen.thens;
                                   seen.recordsAtThen = seen.records.size();
                               }});
        std::string buffer;
        for (int i = 0; i < 300; ++i) {
            buffer = "name " + std::to_string(i);
            const std::string_view second = i == 7 ? std::string_view(huge) : i % 5 == 0 ? std::string_view() : "line";
            stage.Add({buffer, second});
            expected.push_back(buffer + "|" + std::string(second) + "|");
            buffer.assign(buffer.size(), '#');
        }
        stage.Finish();
    }
    EXPECT_EQ(seen.records, expected);
    EXPECT_EQ(seen.thens, 1);
    EXPECT_EQ(seen.recordsAtThen, 301u);
}

// The loading thread may stop handing over for a while (a message box): the
// thread waits, then goes on with the rest.
TEST(RecordStage, RecordsHandedOverAfterAPauseAreBuiltToo) {
    Seen seen;
    RecordStage stage(80, 1, {.build = Recorder(seen)});
    for (int round = 0; round < 4; ++round) {
        for (int i = 0; i < 20; ++i) stage.Add({std::to_string(round * 20 + i)});
        std::this_thread::sleep_for(std::chrono::milliseconds(round == 1 ? 30 : 2));
    }
    stage.Finish();
    ASSERT_EQ(seen.records.size(), 80u);
    for (int i = 0; i < 80; ++i) EXPECT_EQ(seen.records[static_cast<std::size_t>(i)], std::to_string(i) + "|");
}

// No more records than announced are taken; none at all is a stage too,
// which still runs `before` and `then`.
TEST(RecordStage, TakesNoMoreRecordsThanAnnouncedAndNoneAtAll) {
    Seen seen;
    RecordStage stage(2, 1, {.build = Recorder(seen), .then = [&seen] { ++seen.thens; }});
    for (const char* t : {"a", "b", "c"}) stage.Add({t});
    stage.Finish();
    EXPECT_EQ(seen.records, (std::vector<std::string>{"a|", "b|"}));

    Seen none;
    RecordStage empty(0, 3,
                      {.before = [&none] { none.records.push_back("before"); },
                       .build = Recorder(none),
                       .then = [&none] { ++none.thens; }});
    empty.Finish();
    EXPECT_EQ(none.records, std::vector<std::string>{"before"});
    EXPECT_EQ(none.thens, 1);
}

// A load that ends early (a broken file) leaves the stage without Finish:
// the thread builds what it was given, skips `then` and ends.
TEST(RecordStage, AStageLeftUnfinishedEndsWithoutThen) {
    Seen seen;
    {
        RecordStage stage(100, 1, {.build = Recorder(seen), .then = [&seen] { ++seen.thens; }});
        for (int i = 0; i < 10; ++i) stage.Add({"r"});
    }
    EXPECT_EQ(seen.records.size(), 10u);
    EXPECT_EQ(seen.thens, 0);
}

// WaitBuilt returns once the records are built, while `then` still runs:
// the loading thread works alongside it.
TEST(RecordStage, WaitBuiltReturnsWhileThenStillRuns) {
    std::atomic<bool> loaderWent{false};
    bool thenSawTheLoader = false;
    int built = 0;
    RecordStage stage(5, 1,
                      {.build = [&built](std::span<const std::string_view>) { ++built; },
                       .then =
                           [&] {
                               const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
                               while (!loaderWent.load() && std::chrono::steady_clock::now() < until)
                                   std::this_thread::yield();
                               thenSawTheLoader = loaderWent.load();
                           }});
    for (int i = 0; i < 5; ++i) stage.Add({"r"});
    stage.WaitBuilt();
    EXPECT_EQ(built, 5);
    loaderWent = true;
    stage.Finish();
    EXPECT_TRUE(thenSawTheLoader);
}

// What the thread throws reaches the loading thread.
TEST(RecordStage, WhatTheThreadThrowsReachesTheLoader) {
    {
        RecordStage stage(3, 1, {.build = [](std::span<const std::string_view> t) {
                              if (t[0] == "bad") throw std::runtime_error("bad record");
                          }});
        for (const char* t : {"a", "bad", "c"}) stage.Add({t});
        EXPECT_THROW(stage.WaitBuilt(), std::runtime_error);
    }
    {
        RecordStage stage(1, 1,
                          {.build = [](std::span<const std::string_view>) {},
                           .then = [] { throw std::runtime_error("no room"); }});
        stage.Add({"a"});
        stage.WaitBuilt();
        EXPECT_THROW(stage.Finish(), std::runtime_error);
    }
    {
        int built = 0;
        RecordStage stage(2, 1,
                          {.before = [] { throw std::runtime_error("no glossary"); },
                           .build = [&built](std::span<const std::string_view>) { ++built; }});
        stage.Add({"a"});
        stage.Add({"b"});
        EXPECT_THROW(stage.WaitBuilt(), std::runtime_error);
        EXPECT_EQ(built, 0);
    }
}

}  // namespace
