#pragma once
// Work handed back to the user-interface thread by a worker thread: a
// background computation posts what must happen on the user-interface
// thread (the end of a stage, a question to ask) and the backend runs it
// there. The Qt backend runs posted tasks from its event loop; the
// headless backend runs them when the scripted user waits for them
// (Driver::RunPostedTasks).

#include <functional>

namespace fw {

// Queues a task for the user-interface thread. Callable from any thread.
void PostToUiThread(std::function<void()> task);
// Runs the tasks queued so far, in order, on the calling (user-interface)
// thread; returns how many ran.
int RunPostedTasks();
// Blocks the calling thread until a task is queued (returns at once when
// one is waiting). For backends without an event loop.
void WaitForPostedTask();

} // namespace fw
