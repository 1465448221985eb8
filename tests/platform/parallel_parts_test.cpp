// Parts in child processes: their texts arrive in order whatever the number of workers, a part
// whose child dies is run again here, and a sink that refuses stops the hand-over.
#include "platform/parallel_parts.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace nv::plat {
namespace {

std::string Text(long k) { return "part " + std::to_string(k) + ":" + std::string(static_cast<std::size_t>(k * 997 % 70000), 'x') + "\n"; }

TEST(ParallelParts, TextsArriveInOrderForEveryNumberOfWorkers) {
  std::string expected;
  for (long k = 0; k < 23; ++k) expected += Text(k);
  for (int workers : {0, 1, 2, 5, 23, 64}) {
    std::string got;
    EXPECT_TRUE(RunPartsInOrder(23, workers, Text, [&](const std::string& t) {
      got += t;
      return true;
    }));
    EXPECT_EQ(got, expected) << workers;
  }
}

TEST(ParallelParts, APartWhoseChildDiesIsRunAgainHere) {
  const pid_t parent = ::getpid();
  std::vector<long> here;
  auto part = [&](long k) {
    if (k % 3 == 1 && ::getpid() != parent) ::_exit(3);  // only in the child
    if (::getpid() == parent) here.push_back(k);
    return Text(k);
  };
  std::string got, expected;
  for (long k = 0; k < 7; ++k) expected += Text(k);
  EXPECT_TRUE(RunPartsInOrder(7, 4, part, [&](const std::string& t) {
    got += t;
    return true;
  }));
  EXPECT_EQ(got, expected);
  EXPECT_EQ(here, (std::vector<long>{0, 1, 4}));  // part 0 is always this process's own
}

TEST(ParallelParts, ASinkThatRefusesStopsTheHandOver) {
  int calls = 0;
  EXPECT_FALSE(RunPartsInOrder(9, 3, Text, [&](const std::string&) { return ++calls < 2; }));
  EXPECT_EQ(calls, 2);
  calls = 0;
  EXPECT_FALSE(RunPartsInOrder(9, 1, Text, [&](const std::string&) { return ++calls < 2; }));
  EXPECT_EQ(calls, 2);
  EXPECT_GE(ProcessorCount(), 1);
}

}  // namespace
}  // namespace nv::plat
