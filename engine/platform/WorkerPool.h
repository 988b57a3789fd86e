#pragma once
// A small pool of worker threads for work that splits into independent pieces (rasterising a
// frame's new pictures). run() hands out the pieces by index to the workers and the calling
// thread and returns when all are done; each piece writes only its own result, so the results
// do not depend on which thread ran what.

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class WorkerPool {
public:
    // `workers` threads besides the caller's (started on the first run that needs them);
    // 0 runs everything on the calling thread.
    explicit WorkerPool(int workers = defaultWorkers());
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Calls job(i) once for every i in [0, count). Not reentrant: a job must not call run().
    void run(size_t count, const std::function<void(size_t)>& job);
    int workers() const { return workers_; }

    // The cores but one, at most 7 (a few pictures a frame do not need more); the environment's
    // TRUFFLO_WORKERS, when set, instead (0: everything on the calling thread).
    static int defaultWorkers();

private:
    void work(unsigned seen);
    void takePieces(std::unique_lock<std::mutex>& lock);

    int workers_ = 0;
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const std::function<void(size_t)>* job_ = nullptr;
    size_t count_ = 0, next_ = 0, finished_ = 0;
    unsigned round_ = 0;
    bool stopping_ = false;
};

} // namespace engine
