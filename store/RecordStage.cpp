#include "store/RecordStage.h"

#include <algorithm>
#include <cstring>

namespace store {

namespace {

// A moment's wait that leaves the core to its other thread.
inline void Pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#else
    std::this_thread::yield();
#endif
}

}  // namespace

RecordStage::RecordStage(int records, int textsPerRecord, Work work)
    : textsPerRecord_(textsPerRecord), work_(std::move(work)) {
    texts_.resize(static_cast<std::size_t>(std::max(records, 0)) * static_cast<std::size_t>(textsPerRecord));
    thread_ = std::thread([this] { Run(); });
}

RecordStage::~RecordStage() {
    if (!finished_) {
        abandoned_.store(true, std::memory_order_relaxed);
        Close();
        thread_.join();
    }
}

// Room in the current block, or in a new one: a block never moves, so the
// texts handed over stay where the thread finds them.
char* RecordStage::Room(std::size_t bytes) {
    if (blocks_.empty() || blockSize_ - blockUsed_ < bytes) {
        blockSize_ = std::max(kBlockBytes, bytes);
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(blockSize_));
        blockUsed_ = 0;
    }
    char* at = blocks_.back().get() + blockUsed_;
    blockUsed_ += bytes;
    return at;
}

void RecordStage::Add(std::initializer_list<std::string_view> texts) {
    const auto per = static_cast<std::size_t>(textsPerRecord_);
    const std::size_t first = static_cast<std::size_t>(handed_) * per;
    if (first + per > texts_.size() || texts.size() != per) return;
    std::size_t bytes = 0;
    for (std::string_view t : texts) bytes += t.size();
    char* at = Room(bytes);
    std::size_t k = first;
    for (std::string_view t : texts) {
        if (!t.empty()) std::memcpy(at, t.data(), t.size());
        texts_[k++] = std::string_view(at, t.size());
        at += t.size();
    }
    ++handed_;
    published_.store(handed_, std::memory_order_release);
    // The thread, once it has caught up, sleeps until woken: woken every few
    // records, it works in batches rather than record by record.
    if (handed_ % 32 == 0) published_.notify_one();
}

void RecordStage::Close() {
    if (published_.load(std::memory_order_relaxed) & kClosed) return;
    published_.store(handed_ | kClosed, std::memory_order_release);
    published_.notify_one();
}

void RecordStage::WaitBuilt() {
    Close();
    built_.wait(false, std::memory_order_acquire);
    if (buildFailure_) Finish();
}

void RecordStage::Finish() {
    if (finished_) return;
    Close();
    thread_.join();
    finished_ = true;
    if (buildFailure_) std::rethrow_exception(buildFailure_);
    if (thenFailure_) std::rethrow_exception(thenFailure_);
}

void RecordStage::Run() {
    try {
        if (work_.before) work_.before();
        const auto per = static_cast<std::size_t>(textsPerRecord_);
        std::uint32_t done = 0;
        while (true) {
            const std::uint32_t state = published_.load(std::memory_order_acquire);
            const std::uint32_t ready = state & ~kClosed;
            for (; done < ready; ++done) work_.build(std::span(texts_).subspan(done * per, per));
            if (state & kClosed) break;
            // The loading thread hands a record over every microsecond or
            // two: the next is waited for awake, a while, before sleeping.
            // Put to sleep and woken for every few records, the thread
            // would cost more than its records.
            for (int spin = 0; spin < 4096 && published_.load(std::memory_order_acquire) == state; ++spin) Pause();
            published_.wait(state, std::memory_order_acquire);
        }
    } catch (...) {
        buildFailure_ = std::current_exception();
    }
    const bool go = !buildFailure_ && !abandoned_.load(std::memory_order_relaxed);
    built_.store(true, std::memory_order_release);
    built_.notify_all();
    if (!go || !work_.then) return;
    try {
        work_.then();
    } catch (...) {
        thenFailure_ = std::current_exception();
    }
}

}  // namespace store
