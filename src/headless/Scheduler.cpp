#include "headless/Scheduler.h"

#include <algorithm>
#include <boost/context/fiber.hpp>
#include <boost/context/protected_fixedsize_stack.hpp>
#include <utility>

#include "headless/Errors.h"

#ifdef BOOST_USE_UCONTEXT
// The sanitizer build uses the portable fibers, whose one library function Debian's Boost lacks.
boost::context::detail::fiber_activation_record*&
boost::context::detail::fiber_activation_record::current() noexcept {
    thread_local fiber_activation_record threadsOwn;
    thread_local fiber_activation_record* active = &threadsOwn;
    return active;
}
#endif

namespace missions::headless {
namespace {

using boost::context::fiber;

constexpr std::size_t stackBytes = std::size_t{256} * 1024;

// Far beyond any real mission: a long intro is a few hundred slices, a busy turn some dozens of tasks.
constexpr int mostSlices = 100'000;
constexpr std::size_t mostTasks = 5'000;

}  // namespace

/// A task outlives its call and takes the next one, so that its stack is used again.
struct Scheduler::Task {
    Call call;
    /// The next ready task, or the next spare one.
    Task* next = nullptr;
    /// Where the task switches back to while it runs.
    fiber outside;
    /// Where it goes on while it does not. Destroying this unwinds it.
    fiber inside;
    bool isBusy = false;
};

Scheduler::Scheduler(Time& gameClock, std::function<void(Call&)> body)
    : runCall(std::move(body)), clock(gameClock) {}

Scheduler::~Scheduler() { unwindAll(); }

Call& Scheduler::start(const Binding& callback) {
    if (firstSpare == nullptr) {
        if (tasks.size() >= mostTasks) {
            throw ScriptFault("too many callbacks at once, the last " + callback.name);
        }
        firstSpare = tasks.emplace_back(std::make_unique<Task>()).get();
    }
    Task& task = *std::exchange(firstSpare, firstSpare->next);
    task.call.callback = &callback;
    task.call.serial = ++callsStarted;
    task.isBusy = true;
    makeReady(task);
    return task.call;
}

void Scheduler::makeReady(Task& task) {
    task.next = nullptr;
    (firstReady == nullptr ? firstReady : lastReady->next) = &task;
    lastReady = &task;
}

inline void Scheduler::setTimer(double seconds, Task* task, bool hasJob) {
    const Time due = clock + toTime(seconds);
    std::size_t place = timers.size();
    timers.emplace_back();
    for (; place > 0 && timers[place - 1].due <= due; --place) timers[place] = timers[place - 1];
    timers[place] = {due, nextSerial++, task, hasJob};
}

void Scheduler::schedule(double seconds, Wait wait, Job job) {
    jobs.emplace(nextSerial, std::move(job));
    setTimer(seconds, wait == Wait::yes ? running : nullptr, true);
    if (wait == Wait::yes) suspend();
}

void Scheduler::wait(double seconds) {
    setTimer(seconds, running, false);
    suspend();
}

const Call* Scheduler::runningCall() const { return running == nullptr ? nullptr : &running->call; }

bool Scheduler::isUnderWay(std::uint64_t serial) const {
    return std::ranges::any_of(
        tasks, [serial](const auto& task) { return task->isBusy && task->call.serial == serial; });
}

bool Scheduler::hasTasks() const {
    return firstReady != nullptr ||
           std::ranges::any_of(timers, [](const Timer& timer) { return timer.task != nullptr; });
}

void Scheduler::afterThisTask(Job job) { interruption = std::move(job); }

void Scheduler::stop() {
    stopped = true;
    suspend();
}

inline void Scheduler::suspend() {
    Task& task = *running;
    task.outside = std::move(task.outside).resume();
}

// One loop for tasks and clock: after a switch of stacks the processor mispredicts every return.
void Scheduler::runUntil(Time limit) {
    while (firstReady != nullptr || (!timers.empty() && timers.back().due <= limit)) {
        if (firstReady == nullptr) {
            wakeNext();
            continue;
        }
        run(*std::exchange(firstReady, firstReady->next));
        if (stopped) {
            unwindAll();
            if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
        } else if (interruption) {
            std::exchange(interruption, nullptr)();
        }
    }
}

/// Moves the clock to the next time at which anything is due, and takes all that is due then in its order.
inline void Scheduler::wakeNext() {
    clock = timers.back().due;
    const std::uint64_t firstLater = nextSerial;
    while (!timers.empty() && timers.back().due == clock && timers.back().serial < firstLater) {
        const Timer timer = timers.back();
        timers.pop_back();
        if (timer.hasJob) {
            runReady();
            if (!stopped) jobs.extract(timer.serial).mapped()();
        }
        if (timer.task != nullptr && !stopped) makeReady(*timer.task);
    }
}

inline void Scheduler::run(Task& task) {
    if (++slices > mostSlices) giveUpOn(task);
    if (!task.inside) makeFiber(task);
    running = &task;
    task.inside = std::move(task.inside).resume();
    running = nullptr;
}

void Scheduler::makeFiber(Task& task) {
    task.inside = fiber(std::allocator_arg, boost::context::protected_fixedsize_stack(stackBytes),
                        [this, &task](fiber&& outside) {
                            task.outside = std::move(outside);
                            work(task);
                            return std::move(task.outside);
                        });
}

void Scheduler::work(Task& task) {
    const auto fault = [&task](const std::string& what) {
        return std::make_exception_ptr(
            ScriptFault("callback " + task.call.callback->name + " threw: " + what));
    };
    try {
        while (true) {
            runCall(task.call);
            task.isBusy = false;
            task.next = std::exchange(firstSpare, &task);
            suspend();
        }
    } catch (const boost::context::detail::forced_unwind&) {
        throw;
    } catch (const BadRequest&) {
        failure = std::current_exception();
    } catch (const std::exception& error) {
        failure = fault(error.what());
    } catch (...) {
        failure = fault("something that is no std::exception");
    }
    stopped = true;
}

void Scheduler::giveUpOn(const Task& task) {
    const std::string name = task.call.callback->name;
    unwindAll();
    throw ScriptFault("callback " + name + " never comes to rest");
}

void Scheduler::unwindAll() {
    stopped = true;
    firstReady = firstSpare = nullptr;
    timers.clear();
    jobs.clear();
    interruption = nullptr;
    tasks.clear();
}

}  // namespace missions::headless
