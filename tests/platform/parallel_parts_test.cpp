// Parts on threads: their texts arrive in order whatever the number of workers and whichever
// part finishes first, the parts run side by side in this one process, no more texts wait than
// the window holds, and a sink that refuses or a part that throws stops the hand-over.
#include "platform/parallel_parts.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace nv::plat
