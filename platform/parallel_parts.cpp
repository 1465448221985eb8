// A small pool of threads over the parts: each thread takes the next part not yet started while
// the window of texts waiting for the sink has room; the calling thread hands the texts on.
#include "platform/parallel_parts.h"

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
  OrderedParts(long parts, int workers, const std::function<std::string(long)>& part)
      : parts_(parts), window_(2L * workers), part_(part), texts_(static_cast<std::size_t>(parts)) {}

  // A worker thread: parts until none is left or the run stops.
  void Work() {
    for (;;) {
      long k = 0;
      {
        std::unique_lock lock(mutex_);
        room_.wait(lock, [&] { return stop_ || next_ >= parts_ || next_ < handedOn_ + window_; });
        if (stop_ || next_ >= parts_) return;
        k = next_++;
      }
      std::optional<std::string> text;
      std::exception_ptr failure;
      try {
        text = part_(k);
      } catch (...) {
        failure = std::current_exception();
      }
      std::lock_guard lock(mutex_);
      if (failure) {
        if (!failure_) failure_ = failure;
        stop_ = true;
        room_.notify_all();
      } else {
        texts_[static_cast<std::size_t>(k)] = std::move(text);
      }
      ready_.notify_all();
    }
  }

  // The calling thread: the texts in order into the sink.
  bool HandOn(const std::function<bool(const std::string&)>& sink) {
    for (long k = 0; k < parts_; ++k) {
      std::string text;
      {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [&] { return failure_ || texts_[static_cast<std::size_t>(k)].has_value(); });
        if (failure_) return false;
        text = std::move(*texts_[static_cast<std::size_t>(k)]);
        texts_[static_cast<std::size_t>(k)].reset();
        handedOn_ = k + 1;
        room_.notify_all();
      }
      if (!sink(text)) {
        Stop();
        return false;
      }
    }
    return true;
  }

  void Stop() {
    std::lock_guard lock(mutex_);
    stop_ = true;
    room_.notify_all();
  }

  std::exception_ptr Failure() const { return failure_; }

 private:
  const long parts_, window_;
  const std::function<std::string(long)>& part_;
  std::mutex mutex_;
  std::condition_variable room_, ready_;
  std::vector<std::optional<std::string>> texts_;
  long next_ = 0, handedOn_ = 0;
  bool stop_ = false;
  std::exception_ptr failure_;
};

}  // namespace

int ProcessorCount() {
  const unsigned n = std::thread::hardware_concurrency();
  return n == 0 ? 1 : static_cast<int>(n);
}

bool RunPartsInOrder(long parts, int workers, const std::function<std::string(long)>& part,
                     const std::function<bool(const std::string&)>& sink) {
  if (workers <= 1 || parts <= 1) {
    for (long k = 0; k < parts; ++k)
      if (!sink(part(k))) return false;
    return true;
  }
  const int threads = static_cast<int>(std::min<long>(workers, parts));
  OrderedParts run(parts, threads, part);
  std::vector<std::thread> pool;
  pool.reserve(static_cast<std::size_t>(threads));
  for (int t = 0; t < threads; ++t) pool.emplace_back([&run] { run.Work(); });
  const bool done = run.HandOn(sink);
  run.Stop();
  for (std::thread& t : pool) t.join();
  if (run.Failure()) std::rethrow_exception(run.Failure());
  return done;
}

}  // namespace nv::plat
