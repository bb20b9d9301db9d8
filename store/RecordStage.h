#pragma once
// A part of a category load that runs on a thread of its own while the
// loading thread reads on: the loading thread hands each record's texts over
// as it reads them (they are copied, since the reader's buffer is used
// again), and the thread works through the records in the order they were
// handed over, exactly as the load would one by one.
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>
#include <thread>
#include <vector>

namespace store {

class RecordStage {
public:
    using Builder = std::function<void(std::span<const std::string_view>)>;

    // What the thread does: `before` once as it starts, `build` for each
    // record handed over, with its texts, and `then` once after the last
    // record, unless the load ends early.
    struct Work {
        std::function<void()> before = {};
        Builder build = {};
        std::function<void()> then = {};
    };
    // At most `records` records are handed over, each of `textsPerRecord`
    // texts.
    RecordStage(int records, int textsPerRecord, Work work);
    // A load that ends early (a broken file) stops the thread after the
    // records it was given; `then` does not run.
    ~RecordStage();
    RecordStage(const RecordStage&) = delete;
    RecordStage& operator=(const RecordStage&) = delete;

    // Hands the next record's texts over.
    void Add(std::initializer_list<std::string_view> texts);
    // No more records: the thread builds those handed over, then runs
    // `then`, while the loading thread goes on.
    void Close();
    // No more records: waits until every record handed over is built
    // (`then` may still run); passes on what `before` or `build` threw.
    void WaitBuilt();
    // Waits for the thread to end, after `then`; passes on what it threw.
    void Finish();

private:
    static constexpr std::uint32_t kClosed = 0x80000000u;
    static constexpr std::size_t kBlockBytes = 64 * 1024;

    char* Room(std::size_t bytes);
    void Run();

    const int textsPerRecord_;
    Work work_;
    // Written by the loading thread only; a record is read by the thread
    // once `published_` counts it. Sized once, so it never moves.
    std::vector<std::string_view> texts_;
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::size_t blockUsed_ = 0, blockSize_ = 0;
    std::uint32_t handed_ = 0;
    // The count the thread watches has a cache line of its own: the loading
    // thread writes the members above with every record, and the thread,
    // waiting awake, would otherwise pull their line away each time.
    alignas(64) std::atomic<std::uint32_t> published_{0};
    alignas(64) std::atomic<bool> built_{false}, abandoned_{false};
    // What `before` or `build` threw, set before `built_`; what `then` threw, read only
    // once the thread ended.
    std::exception_ptr buildFailure_, thenFailure_;
    bool finished_ = false;
    std::thread thread_;
};

}  // namespace store
