#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

// One background thread that runs the jobs given to it one after another, in order. The thread
// starts with the first job; the destructor waits for the job that is running and drops the rest.
class WorkerThread {
public:
    WorkerThread() = default;
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Queues a job; it runs on the worker thread, so it must not touch the main thread's state.
    void Run(std::function<void()> job);

private:
    void Serve();

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    bool stopping = false;
    std::thread thread;
};

}  // namespace engine
