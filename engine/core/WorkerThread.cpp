/*
 * Hands jobs to one lazily started thread through a deque; the mutex guards the deque, the stop
 * flag and the start of the thread.
 */
#include "engine/core/WorkerThread.h"

namespace engine {

WorkerThread::~WorkerThread() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
        jobs.clear();
    }
    wake.notify_all();
    if (thread.joinable()) thread.join();
}

void WorkerThread::Run(std::function<void()> job) {
    {
        std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
        if (!thread.joinable()) thread = std::thread([this] { Serve(); });
    }
    wake.notify_one();
}

void WorkerThread::Serve() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !jobs.empty(); });
            if (stopping) return;
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        // Called outside the lock, so that Run can queue more work meanwhile.
        job();
    }
}

}  // namespace engine
