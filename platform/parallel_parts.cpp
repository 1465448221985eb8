// A small pool of threads over the parts: the calling thread takes the parts one by one while
// the window has room, each thread computes the next part taken and not yet started, and the
// calling thread hands the texts on in order.
#include "platform/parallel_parts.h"

#include <sched.h>

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace nv::plat {

namespace {

class OrderedParts {
 public:
  OrderedParts(long window, const std::function<void(long)>& part)
      : window_(window), part_(part), done_(static_cast<std::size_t>(window), false) {}

  // A worker thread: parts until none is left or the run stops.
  void Work() {
    for (;;) {
      long k = 0;
      {
        std::unique_lock lock(mutex_);
        work_.wait(lock, [&] { return stop_ || next_ < taken_ || allTaken_; });
        if (stop_ || next_ >= taken_) return;
        k = next_++;
      }
      std::exception_ptr failure;
      try {
        part_(k);
      } catch (...) {
        failure = std::current_exception();
      }
      std::lock_guard lock(mutex_);
      if (failure) {
        if (!failure_) failure_ = failure;
        stop_ = true;
        work_.notify_all();
      } else {
        done_[Slot(k)] = true;
      }
      ready_.notify_all();
    }
  }

  // The calling thread: the parts taken while the window has room, handed on in order.
  bool TakeAndHandOn(const std::function<bool(long)>& take, const std::function<bool(long)>& sink) {
    long taken = 0;  // only this thread changes taken_
    bool more = true;
    for (long k = 0;; ++k) {
      while (more && taken - k < window_) {
        more = take(taken);
        std::lock_guard lock(mutex_);
        if (more) {
          taken_ = ++taken;
          work_.notify_one();
        } else {
          allTaken_ = true;
          work_.notify_all();
        }
      }
      if (k == taken) return true;
      {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [&] { return failure_ || done_[Slot(k)]; });
        if (failure_) return false;
        done_[Slot(k)] = false;
      }
      if (!sink(k)) return false;
    }
  }

  void Stop() {
    std::lock_guard lock(mutex_);
    stop_ = true;
    work_.notify_all();
  }

  std::exception_ptr Failure() const { return failure_; }

 private:
  std::size_t Slot(long k) const { return static_cast<std::size_t>(k % window_); }

  const long window_;
  const std::function<void(long)>& part_;
  std::mutex mutex_;
  std::condition_variable work_, ready_;
  std::vector<bool> done_;  // whether part k (in slot k % window) is computed
  long next_ = 0, taken_ = 0;
  bool allTaken_ = false, stop_ = false;
  std::exception_ptr failure_;
};

}  // namespace

int ProcessorCount() {
  // The processors this process may run on (a CPU set or `taskset` allows fewer than the
  // machine has).
  cpu_set_t allowed;
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
    const int n = CPU_COUNT(&allowed);
    if (n > 0) return n;
  }
  const unsigned n = std::thread::hardware_concurrency();
  return n == 0 ? 1 : static_cast<int>(n);
}

bool RunTakenPartsInOrder(int workers, long window, const std::function<bool(long part)>& take,
                          const std::function<void(long part)>& part, const std::function<bool(long part)>& sink) {
  if (workers <= 1) {
    for (long k = 0; take(k); ++k) {
      part(k);
      if (!sink(k)) return false;
    }
    return true;
  }
  OrderedParts run(std::max(1L, window), part);
  std::vector<std::thread> pool;
  pool.reserve(static_cast<std::size_t>(workers));
  for (int t = 0; t < workers; ++t) pool.emplace_back([&run] { run.Work(); });
  bool done = false;
  std::exception_ptr failure;
  try {
    done = run.TakeAndHandOn(take, sink);
  } catch (...) {  // from take or sink: the threads are stopped first
    failure = std::current_exception();
  }
  run.Stop();
  for (std::thread& t : pool) t.join();
  if (failure) std::rethrow_exception(failure);
  if (run.Failure()) std::rethrow_exception(run.Failure());
  return done;
}

bool RunPartsInOrder(long parts, int workers, const std::function<std::string(long)>& part,
                     const std::function<bool(const std::string&)>& sink) {
  const int threads = static_cast<int>(std::min<long>(workers, parts));
  const long window = 2L * std::max(threads, 1);
  std::vector<std::string> texts(static_cast<std::size_t>(window));  // part k's text in slot k % window
  const auto slot = [&](long k) -> std::string& { return texts[static_cast<std::size_t>(k % window)]; };
  return RunTakenPartsInOrder(
      threads, window, [parts](long k) { return k < parts; }, [&](long k) { slot(k) = part(k); },
      [&](long k) {
        const std::string text = std::move(slot(k));
        return sink(text);
      });
}

}  // namespace nv::plat
