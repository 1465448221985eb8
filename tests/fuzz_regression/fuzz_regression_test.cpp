// Every fuzz target over its committed seed corpus (tools/fuzz/corpus/<name>, which also keeps
// the inputs that once broke a reader) and a few thousand mutations of it made from a fixed
// seed, so that each build's tests, the sanitizer build above all, feed the readers hostile
// input. A target that finds a fault aborts with the check it broke.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "tools/fuzz/fuzz_targets.h"

namespace nv::fuzz {
namespace {

using Input = std::vector<std::uint8_t>;

struct TargetCase {
  const char* name;
  int (*run)(const std::uint8_t*, std::size_t);
  int mutations;  // fewer for the targets that write files or compute charts
};

constexpr TargetCase kTargets[] = {
    {"record_line", Target_record_line, 12000},
    {"config_file", Target_config_file, 4000},
    {"command_line", Target_command_line, 8000},
    {"batch", Target_batch, 3000},
    {"orb_table", Target_orb_table, 600},
    {"arabic_parts", Target_arabic_parts, 2000},
    {"special_degrees", Target_special_degrees, 600},
    {"glyph_files", Target_glyph_files, 150},
    {"ephemeris_tables", Target_ephemeris_tables, 500},
    {"database_file", Target_database_file, 600},
    {"key_script", Target_key_script, 12000},
    {"tty_keys", Target_tty_keys, 8000},
};

constexpr std::size_t kLargestInput = 16384;

std::vector<Input> ReadCorpus(const std::string& name) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(NV_SOURCE_DIR) / "tools/fuzz/corpus" / name))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());  // the same order on every machine
  std::vector<Input> corpus;
  for (const auto& path : files) {
    std::ifstream in(path, std::ios::binary);
    corpus.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return corpus;
}

// Bytes that mean something to one reader or another.
constexpr std::uint8_t kTokens[] = {0, 0xFF, 0x7F, 0x80, '\n', '\r', ' ', '\t', '.', ':', ',', '(', ')', '[', ']',
                                    '+', '-', '/', '\\', '=', ';', '~', '#', 0x1B, '0', '9', 'e', 'D', 0xD0, 0xC0};
// Words that reach the edges of number readers and ranges.
constexpr std::string_view kWords[] = {"2147483647", "-2147483648", "99999999999999999999", "1e308", "-1e-308",
                                       "nan", "inf", "0x7FFF", "359.999", "360", "-90.0000", "24:0000",
                                       "\x1b[", "\x1bO", "--count", "--step", "text ", "key ", "P1+[", "D("};

// One to four edits of the kinds libFuzzer makes: bits, bytes, tokens, cuts, copies and splices.
Input Mutate(const std::vector<Input>& corpus, std::mt19937& rng) {
  auto below = [&rng](std::size_t n) { return n == 0 ? std::size_t{0} : std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
  Input s = corpus[below(corpus.size())];
  for (std::size_t edits = 1 + below(4); edits > 0; --edits) {
    std::size_t at = below(s.size() + 1);
    switch (below(9)) {
      case 0: if (at < s.size()) s[at] = static_cast<std::uint8_t>(s[at] ^ (1u << below(8))); break;
      case 1: if (at < s.size()) s[at] = static_cast<std::uint8_t>(below(256)); break;
      case 2: if (at < s.size()) s[at] = kTokens[below(std::size(kTokens))]; break;
      case 3: s.insert(s.begin() + static_cast<std::ptrdiff_t>(at), kTokens[below(std::size(kTokens))]); break;
      case 4: {
        std::string_view w = kWords[below(std::size(kWords))];
        s.insert(s.begin() + static_cast<std::ptrdiff_t>(at), w.begin(), w.end());
        break;
      }
      case 5: s.erase(s.begin() + static_cast<std::ptrdiff_t>(at), s.begin() + static_cast<std::ptrdiff_t>(std::min(s.size(), at + 1 + below(16)))); break;
      case 6: s.resize(at); break;
      case 7: {  // a piece of the input again
        std::size_t from = below(s.size() + 1), length = std::min(s.size() - from, 1 + below(64));
        Input piece(s.begin() + static_cast<std::ptrdiff_t>(from), s.begin() + static_cast<std::ptrdiff_t>(from + length));
        s.insert(s.begin() + static_cast<std::ptrdiff_t>(at), piece.begin(), piece.end());
        break;
      }
      default: {  // a piece of another seed
        const Input& other = corpus[below(corpus.size())];
        std::size_t from = below(other.size() + 1), length = std::min(other.size() - from, 1 + below(256));
        s.insert(s.begin() + static_cast<std::ptrdiff_t>(at), other.begin() + static_cast<std::ptrdiff_t>(from),
                 other.begin() + static_cast<std::ptrdiff_t>(from + length));
        break;
      }
    }
  }
  if (s.size() > kLargestInput) s.resize(kLargestInput);
  return s;
}

// The input being run, written out when a check aborts, so that the fault can be replayed with
// the libFuzzer program (fuzz_<name> FILE) or added to the corpus.
struct RunningInput {
  const Input* input = nullptr;
  char path[512] = {};
};
RunningInput& Running() {
  static RunningInput r;
  return r;
}

extern "C" void WriteRunningInput(int) {
  const RunningInput& r = Running();
  if (r.input && r.path[0]) {
    int fd = ::open(r.path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
      if (::write(fd, r.input->data(), r.input->size()) >= 0) {
        static const char kSaid[] = "fuzz regression: the input is written to the file named by the test\n";
        if (::write(2, kSaid, sizeof kSaid - 1) < 0) {}
      }
      ::close(fd);
    }
  }
  std::signal(SIGABRT, SIG_DFL);
  std::raise(SIGABRT);
}

int RunOne(const TargetCase& target, const Input& input) {
  Running().input = &input;
  int result = target.run(input.data(), input.size());
  Running().input = nullptr;
  return result;
}

class FuzzRegression : public ::testing::TestWithParam<TargetCase> {};

TEST_P(FuzzRegression, SeedsAndTheirMutations) {
  const TargetCase& target = GetParam();
  const std::vector<Input> corpus = ReadCorpus(target.name);
  ASSERT_FALSE(corpus.empty()) << "no seeds for " << target.name;
  const auto start = std::chrono::steady_clock::now();
  const std::string crashFile = std::string(NV_BINARY_DIR) + "/fuzz-regression-" + target.name + ".crash";
  std::snprintf(Running().path, sizeof Running().path, "%s", crashFile.c_str());
  std::signal(SIGABRT, WriteRunningInput);
  std::fprintf(stderr, "fuzz regression: an input that aborts is kept in %s\n", crashFile.c_str());

  for (const Input& seed : corpus) EXPECT_EQ(RunOne(target, seed), 0);
  std::seed_seq seed(target.name, target.name + std::char_traits<char>::length(target.name));
  std::mt19937 rng(seed);
  for (int i = 0; i < target.mutations; ++i) {
    Input input = Mutate(corpus, rng);
    ASSERT_EQ(RunOne(target, input), 0);
  }
  // Empty and one-byte inputs are the edge every reader meets first.
  for (int b = 0; b < 256; b += 17) {
    EXPECT_EQ(RunOne(target, Input{static_cast<std::uint8_t>(b)}), 0);
  }
  EXPECT_EQ(RunOne(target, Input{}), 0);
  std::signal(SIGABRT, SIG_DFL);

  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  RecordProperty("seconds", std::to_string(seconds));
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzRegression, ::testing::ValuesIn(kTargets),
                         [](const ::testing::TestParamInfo<TargetCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace nv::fuzz
