// What the fuzz targets share: the entry-point macro, a check that stops the run with a
// readable message, and small helpers to cut one input into the pieces a parser takes.
//
// A target is written once as NV_FUZZ_TARGET(name) { ... }. Built for libFuzzer it is
// LLVMFuzzerTestOneInput; compiled with NV_FUZZ_REGRESSION (the regression test of
// tests/fuzz_regression) it is the plain function nv::fuzz::Target_name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#ifdef NV_FUZZ_REGRESSION
#include "tools/fuzz/fuzz_targets.h"
#define NV_FUZZ_TARGET(name) int nv::fuzz::Target_##name(const std::uint8_t* data, std::size_t size)
#else
#define NV_FUZZ_TARGET(name) extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
#endif

// A promise of the parser that the input broke: the message, then abort (libFuzzer keeps the
// input as a crash; the regression test dies with the message).
#define NV_FUZZ_CHECK(condition)                                                                  \
  do {                                                                                            \
    if (!(condition)) {                                                                           \
      std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n", __FILE__, __LINE__, #condition);   \
      std::abort();                                                                               \
    }                                                                                             \
  } while (0)

namespace nv::fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The words of a command line: the input cut at NUL bytes (an empty piece is an empty word).
inline std::vector<std::string> SplitAtNul(std::string_view text) {
  std::vector<std::string> words;
  if (text.empty()) return words;
  std::size_t start = 0;
  for (;;) {
    std::size_t nul = text.find('\0', start);
    words.emplace_back(text.substr(start, nul - start));
    if (nul == std::string_view::npos) break;
    start = nul + 1;
  }
  return words;
}

// A private directory for the targets that read files by name, made once per process, and
// the current directory switched into it for the length of one call (the readers look in
// the current directory first).
class InScratchDirectory {
 public:
  InScratchDirectory() : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(Directory());
  }
  ~InScratchDirectory() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
  }
  InScratchDirectory(const InScratchDirectory&) = delete;
  InScratchDirectory& operator=(const InScratchDirectory&) = delete;

  static const std::filesystem::path& Directory() {
    static const std::filesystem::path dir = [] {
      std::string pattern = (std::filesystem::temp_directory_path() / "nv-fuzz-XXXXXX").string();
      if (!::mkdtemp(pattern.data())) std::abort();
      return std::filesystem::path(pattern);
    }();
    return dir;
  }

  // Writes bytes as a file of the scratch directory (replacing it).
  static void Write(std::string_view name, std::string_view bytes) {
    std::ofstream out(Directory() / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    NV_FUZZ_CHECK(out.good());
  }
  static void Remove(std::string_view name) {
    std::error_code ignored;
    std::filesystem::remove(Directory() / name, ignored);
  }

 private:
  std::filesystem::path previous_;
};

}  // namespace nv::fuzz
