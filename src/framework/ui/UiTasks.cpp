/*
 * Hands tasks between threads through one mutex-guarded queue: posting appends a task, wakes
 * waiting threads and tells the backend, and the user-interface thread drains the queue from the
 * front.
 */
#include "framework/ui/UiTasks.h"

#include "framework/ui/Backend.h"

#include <condition_variable>
#include <deque>
#include <mutex>

namespace fw {

namespace {

struct TaskQueue {
    std::mutex mutex;
    std::condition_variable posted;
    std::deque<std::function<void()>> tasks;
};

TaskQueue& Queue()
{
    static TaskQueue queue; // shared by every thread of the program
    return queue;
}

} // namespace

void PostToUiThread(std::function<void()> task)
{
    TaskQueue& q = Queue();
    {
        std::lock_guard lock(q.mutex);
        q.tasks.push_back(std::move(task));
    }
    q.posted.notify_all();
    GetBackend().TasksPosted();
}

int RunPostedTasks()
{
    TaskQueue& q = Queue();
    int ran = 0;
    for (;;) {
        std::function<void()> task;
        {
            std::lock_guard lock(q.mutex);
            if (q.tasks.empty()) return ran;
            task = std::move(q.tasks.front());
            q.tasks.pop_front();
        }
        // Runs with the lock released, so a task may itself post; what it posts is run and counted
        // in this same call.
        task();
        ++ran;
    }
}

void WaitForPostedTask()
{
    TaskQueue& q = Queue();
    std::unique_lock lock(q.mutex);
    // The condition guards against spurious wake-ups. The task stays queued for RunPostedTasks.
    q.posted.wait(lock, [&] { return !q.tasks.empty(); });
}

} // namespace fw
