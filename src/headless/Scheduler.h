#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "headless/Clock.h"
#include "headless/TriggerIndex.h"

namespace missions::headless {

/// What a task is to run.
struct Call {
    const Binding* callback = nullptr;
    /// Empty for a function that was asked for rather than triggered.
    RegistrationPtr registration;
    std::vector<Argument> arguments;
    /// Tells this call from every other of the game.
    std::uint64_t serial = 0;
};

/// Runs each callback as a task on a fiber of its own, and moves the virtual clock.
///
/// Ready tasks run first in, first out, each until it returns or waits. The clock moves only when none is
/// ready; waiting tasks wake by time, then in the order in which they began to wait.
class Scheduler {
public:
    /// The host's own work, which runs outside every task and may run tasks itself.
    using Job = std::function<void()>;

    /// `body` carries a call out, on its task's fiber.
    Scheduler(Time& gameClock, std::function<void(Call&)> body);
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    /// Makes a task ready, and returns its call, whose registration and arguments the caller must set.
    Call& start(const Binding& callback);
    /// Does the job after that time. With `Wait::yes` the calling task goes on only after it.
    void schedule(double seconds, Wait wait, Job job);

    // From inside a task

    void wait(double seconds);
    /// Does the job as soon as the calling task returns or waits.
    void afterThisTask(Job job);
    /// Does not return: every task is unwound, and nothing runs again.
    void stop();

    // From outside every task. These throw what a callback throws, as a ScriptFault.

    void runReady() { runUntil(clock - 1); }
    /// Runs what is ready, and then moves the clock from each thing that is due to the next, up to `limit`.
    void runUntil(Time limit);
    /// Begins a new count towards the limit at which scripts are taken never to come to rest.
    void resetPatience() { slices = 0; }

    bool isIdle() const { return firstReady == nullptr && timers.empty(); }
    /// An action that nobody waits for keeps the scheduler from being idle, but is no task.
    bool hasTasks() const;
    bool isStopped() const { return stopped; }
    /// The call that is running now, if any.
    const Call* runningCall() const;
    /// Whether that call has begun and has not yet returned.
    bool isUnderWay(std::uint64_t serial) const;

private:
    struct Task;

    struct Timer {
        Time due;
        std::uint64_t serial;
        /// Who wakes, if anybody.
        Task* task;
        bool hasJob;
    };

    void setTimer(double seconds, Task* task, bool hasJob);
    void makeReady(Task& task);
    void wakeNext();
    void run(Task& task);
    void makeFiber(Task& task);
    void work(Task& task);
    void suspend();
    void unwindAll();
    [[noreturn]] void giveUpOn(const Task& task);

    std::function<void(Call&)> runCall;
    std::vector<std::unique_ptr<Task>> tasks;
    Task* firstSpare = nullptr;
    Task* firstReady = nullptr;
    Task* lastReady = nullptr;
    Task* running = nullptr;

    Time& clock;
    /// The one that is due next is last.
    std::vector<Timer> timers;
    std::map<std::uint64_t, Job> jobs;
    std::uint64_t nextSerial = 0;
    std::uint64_t callsStarted = 0;
    Job interruption;

    int slices = 0;
    bool stopped = false;
    std::exception_ptr failure;
};

}  // namespace missions::headless
