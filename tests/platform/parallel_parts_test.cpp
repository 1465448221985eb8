// Parts on threads: their texts arrive in order whatever the number of workers and whichever
// part finishes first, the parts run side by side in this one process, no more texts wait than
// the window holds, and a sink that refuses or a part that throws stops the hand-over.
#include "platform/parallel_parts.h"

#include <gtest/gtest.h>

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace nv::plat {
namespace {

std::string Text(long k) { return "part " + std::to_string(k) + ":" + std::string(static_cast<std::size_t>(k * 997 % 70000), 'x') + "\n"; }

std::string Expected(long parts) {
  std::string expected;
  for (long k = 0; k < parts; ++k) expected += Text(k);
  return expected;
}

TEST(ParallelParts, TextsArriveInOrderForEveryNumberOfWorkers) {
  for (int workers : {0, 1, 2, 5, 23, 64}) {
    std::string got;
    EXPECT_TRUE(RunPartsInOrder(23, workers, Text, [&](const std::string& t) {
      got += t;
      return true;
    }));
    EXPECT_EQ(got, Expected(23)) << workers;
  }
}

TEST(ParallelParts, EarlyPartsThatFinishLastStillComeFirst) {
  // Part k takes longer the earlier it is: the later parts are done before the first ones.
  const auto slowFirst = [](long k) {
    std::this_thread::sleep_for(std::chrono::milliseconds(3 * (8 - k)));
    return Text(k);
  };
  std::string got;
  EXPECT_TRUE(RunPartsInOrder(8, 4, slowFirst, [&](const std::string& t) {
    got += t;
    return true;
  }));
  EXPECT_EQ(got, Expected(8));
}

TEST(ParallelParts, PartsRunSideBySideInThisProcessWithinTheWindow) {
  const pid_t self = ::getpid();
  std::mutex m;
  std::set<std::thread::id> threads;
  std::atomic<int> running = 0, most = 0;
  std::atomic<long> started = 0, handedOn = 0, furthestAhead = 0;
  const auto part = [&](long k) {
    EXPECT_EQ(::getpid(), self);
    {
      std::lock_guard lock(m);
      threads.insert(std::this_thread::get_id());
    }
    // The count of parts started first, the texts handed on after it: read the other way
    // round, a thread held up between the two reads would see an old hand-over count.
    const long startedNow = ++started;
    const long ahead = startedNow - handedOn.load();
    long seen = furthestAhead;
    while (ahead > seen && !furthestAhead.compare_exchange_weak(seen, ahead)) {}
    const int now = ++running;
    int top = most;
    while (now > top && !most.compare_exchange_weak(top, now)) {}
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    --running;
    return Text(k);
  };
  const int workers = 3;
  std::string got;
  EXPECT_TRUE(RunPartsInOrder(30, workers, part, [&](const std::string& t) {
    ++handedOn;
    got += t;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
  }));
  EXPECT_EQ(got, Expected(30));
  EXPECT_GT(most.load(), 1);
  EXPECT_LE(most.load(), workers);
  EXPECT_LE(threads.size(), static_cast<std::size_t>(workers));
  EXPECT_FALSE(threads.contains(std::this_thread::get_id()));  // the calling thread hands on
  // The window, and the text in the sink's hands, which the runner no longer counts.
  EXPECT_LE(furthestAhead.load(), 2 * workers + 1);
}

TEST(ParallelParts, ASinkThatRefusesStopsTheHandOver) {
  for (int workers : {1, 3}) {
    int calls = 0;
    std::atomic<long> computed = 0;
    const auto part = [&](long k) {
      ++computed;
      return Text(k);
    };
    EXPECT_FALSE(RunPartsInOrder(100, workers, part, [&](const std::string&) { return ++calls < 2; })) << workers;
    EXPECT_EQ(calls, 2) << workers;
    EXPECT_LE(computed.load(), 2 + 2 * workers) << workers;  // no part started past the window
  }
  EXPECT_GE(ProcessorCount(), 1);
}

TEST(ParallelParts, APartThatThrowsStopsTheRunAndTheErrorComesBack) {
  for (int workers : {1, 4}) {
    std::string got;
    const auto part = [](long k) {
      if (k == 5) throw std::runtime_error("part 5 failed");
      return Text(k);
    };
    EXPECT_THROW(RunPartsInOrder(40, workers, part,
                                 [&](const std::string& t) {
                                   got += t;
                                   return true;
                                 }),
                 std::runtime_error)
        << workers;
    EXPECT_EQ(Expected(40).rfind(got, 0), 0u) << workers;  // what came is the beginning
    EXPECT_LE(got.size(), Expected(5).size()) << workers;
  }
}

// Parts taken from a stream as the others run, each kept in slot k % window of the caller's
// ring: the window keeps a slot from being taken again before its part is handed on, so every
// part's input and result arrive intact and in order, and nothing is taken after the end.
TEST(ParallelParts, TakenPartsKeepTheirSlotsUntilHandedOn) {
  constexpr long kParts = 57, kWindow = 4;
  for (int workers : {1, 3, 8}) {
    struct Slot {
      long input = -1;
      std::string output;
    };
    std::vector<Slot> ring(kWindow);
    long handedOn = 0, mostAhead = 0;
    bool takenAfterTheEnd = false, ended = false;
    const auto take = [&](long k) {
      if (ended) takenAfterTheEnd = true;
      mostAhead = std::max(mostAhead, k - handedOn + 1);
      if (k >= kParts) {
        ended = true;
        return false;
      }
      ring[static_cast<std::size_t>(k % kWindow)].input = k;
      return true;
    };
    const auto part = [&](long k) {
      Slot& slot = ring[static_cast<std::size_t>(k % kWindow)];
      if (k % 5 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));  // the later ones overtake it
      slot.output = Text(slot.input);
    };
    std::string got;
    EXPECT_TRUE(RunTakenPartsInOrder(workers, kWindow, take, part, [&](long k) {
      got += ring[static_cast<std::size_t>(k % kWindow)].output;
      ++handedOn;
      return true;
    }));
    EXPECT_EQ(got, Expected(kParts)) << workers;
    EXPECT_LE(mostAhead, kWindow) << workers;
    EXPECT_FALSE(takenAfterTheEnd) << workers;
  }
}

// A process kept to some processors (taskset, a CPU set) counts those alone.
TEST(ParallelParts, TheProcessorsCountedAreThoseTheProcessMayRunOn) {
  cpu_set_t kept;
  ASSERT_EQ(sched_getaffinity(0, sizeof kept, &kept), 0);
  int first = 0;
  while (!CPU_ISSET(first, &kept)) ++first;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  const int counted = ProcessorCount();
  sched_setaffinity(0, sizeof kept, &kept);
  EXPECT_EQ(counted, 1);
  EXPECT_EQ(ProcessorCount(), CPU_COUNT(&kept));
}

TEST(ParallelParts, ATakeThatThrowsStopsTheRunAndTheErrorComesBack) {
  for (int workers : {1, 4}) {
    std::vector<std::string> ring(6);
    std::string got;
    const auto take = [&](long k) {
      if (k == 9) throw std::runtime_error("the stream broke");
      ring[static_cast<std::size_t>(k % 6)] = Text(k);
      return true;
    };
    EXPECT_THROW(RunTakenPartsInOrder(workers, 6, take, [](long) {},
                                      [&](long k) {
                                        got += ring[static_cast<std::size_t>(k % 6)];
                                        return true;
                                      }),
                 std::runtime_error)
        << workers;
    EXPECT_EQ(Expected(9).rfind(got, 0), 0u) << workers;  // what came is the beginning
  }
}

}  // namespace
}  // namespace nv::plat
