/*
 * Shares numbered pieces of a job between the caller and lazily started threads. One mutex guards
 * the counters; run() publishes a job by raising round_, which wakes the workers, and then takes
 * pieces itself until the last one is finished.
 */
#include "engine/platform/WorkerPool.h"

#include <algorithm>
#include <cstdlib>

namespace engine {

int WorkerPool::defaultWorkers() {
    if (const char* asked = std::getenv("TRUFFLO_WORKERS"); asked && *asked)
        return std::clamp(std::atoi(asked), 0, 64);
    // The library may report 0 when the core count is unknown; the clamp turns the resulting -1
    // into no workers.
    int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 0, 7);
}

WorkerPool::WorkerPool(int workers) : workers_(std::max(0, workers)) {}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_)
        t.join();
}

// Takes pieces until none is left; `lock` holds the mutex on entry and on return.
void WorkerPool::takePieces(std::unique_lock<std::mutex>& lock) {
    while (next_ < count_) {
        size_t i = next_++;
        // The index and job pointer are taken under the lock, but the piece runs without it, so
        // pieces can overlap in time.
        const std::function<void(size_t)>* job = job_;
        lock.unlock();
        (*job)(i);
        lock.lock();
        if (++finished_ == count_)
            done_.notify_all();
    }
}

// `seen`: the round before the thread was started, so it joins the round that started it.
void WorkerPool::work(unsigned seen) {
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        wake_.wait(lock, [&] { return stopping_ || round_ != seen; });
        if (stopping_)
            return;
        seen = round_;
        takePieces(lock);
    }
}

void WorkerPool::run(size_t count, const std::function<void(size_t)>& job) {
    if (count == 0)
        return;
    if (workers_ == 0 || count == 1) {
        for (size_t i = 0; i < count; ++i)
            job(i);
        return;
    }
    std::unique_lock<std::mutex> lock(mutex_);
    if (threads_.empty())
        for (int i = 0; i < workers_; ++i)
            threads_.emplace_back([this, r = round_] { work(r); });
    job_ = &job;
    count_ = count;
    next_ = 0;
    finished_ = 0;
    ++round_;
    wake_.notify_all();
    takePieces(lock);
    done_.wait(lock, [&] { return finished_ == count_; });
    job_ = nullptr;
    // A worker that wakes late sees 0 < 0, takes nothing and never touches the cleared job_.
    count_ = next_ = finished_ = 0;
}

} // namespace engine
