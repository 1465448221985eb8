// Printing to a file on a disk that fills up during the job: the printer file goes back to what
// it held before, and the picture of the page is saved whole or not at all. A printer file
// under attack (a link planted under the default name) and a program killed while printing.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <thread>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/printer/printer.h"
#include "platform/printer/printer_page.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/child_process.h"
#include "tests/support/file_bytes.h"

namespace nv::test {
namespace {

namespace fs = std::filesystem;

class PrinterFaults : public EmptyDataDirTest {
 protected:
  PrinterFaults() : EmptyDataDirTest("nv_printer_faults") {}
};

TEST_F(PrinterFaults, AJobThatDoesNotFitLeavesThePrinterFileAsItWas) {
  const std::string earlier = "the pages printed before\f";
  const std::vector<std::uint8_t> job(51076, 'x');
  const std::vector<std::size_t> pauses = {4096, 20480, 40960};  // flushed and paused there
  for (std::size_t room : {std::size_t{0}, std::size_t{100}, std::size_t{40960}, job.size() - 1}) {
    std::ofstream("PRINTER.PRN", std::ios::binary) << earlier;
    const int code = InChild([&] {
      std::string error;
      const bool sent = plat::SendToPrinter({plat::PrinterKind::File, "PRINTER.PRN"}, job, pauses, 0, error);
      return !sent && error.find("File too large") != std::string::npos ? 0 : 1;
    }, earlier.size() + room);
    EXPECT_EQ(code, 0) << room;
    EXPECT_EQ(FileBytes("PRINTER.PRN"), earlier) << room << " bytes of room";
  }
}

TEST_F(PrinterFaults, APagePictureThatDoesNotFitLeavesTheOldOne) {
  const std::vector<std::uint8_t> stream = {'A', 'B', 'C', 13, 10, 'D'};
  const plat::PrinterPage page = plat::RenderPrinterPage(stream);
  std::ofstream("PRINTER.png", std::ios::binary) << "older picture";
  const int code = InChild([&] { return plat::WritePrinterPagePng("PRINTER.png", page) ? 1 : 0; }, 64);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(FileBytes("PRINTER.png"), "older picture");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
  ASSERT_TRUE(plat::WritePrinterPagePng("PRINTER.png", page));
  EXPECT_EQ(FileBytes("PRINTER.png").substr(1, 3), "PNG");
}

TEST_F(PrinterFaults, TheDefaultFileIsNeverReachedThroughALinkAFileTheUserNamesIs) {
  const fs::path outside = dir_.string() + "_outside";
  fs::create_directories(outside);
  const std::vector<std::uint8_t> job(1000, 'p');
  struct Case {
    const char* chosen;  // --printer; empty: the default file in the report directory
    const char* link;    // the name the link is planted under
    bool followed;
  } cases[] = {{"", "PRINTER.PRN", false}, {"", "rep/PRINTER.PRN", false}, {"mine.prn", "mine.prn", true}};
  fs::create_directories("rep");
  for (const Case& c : cases) {
    const std::string victim = "victim before the print";
    std::ofstream(outside / "victim", std::ios::binary) << victim;
    fs::remove(c.link);
    fs::create_symlink(outside / "victim", c.link);
    const plat::PrinterDestination d = plat::ResolvePrinterDestination(c.chosen, fs::path(c.link).parent_path());
    std::string error;
    const bool sent = plat::SendToPrinter(d, job, {}, 0, error);
    EXPECT_EQ(sent, c.followed) << c.link << ": " << error;
    EXPECT_EQ(FileBytes(outside / "victim").size(), victim.size() + (c.followed ? job.size() : 0)) << c.link;
    if (!c.followed) {
      EXPECT_NE(error.find("Too many levels of symbolic links"), std::string::npos) << error;
    }
    fs::remove(c.link);
  }
  fs::remove_all(outside);
}

// A front end whose pauses take real time, as a printer's do.
class SleepingBackend : public plat::Backend {
 public:
  void Present() override {}
  std::optional<std::uint16_t> PollKey() override { return std::nullopt; }
  void WaitForInput(int ms) override { Pause(ms); }
  void Pause(int ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
  void Tone(int, int) override {}
  bool CanShowGraphics() const override { return false; }
  void Shutdown() override {}
  std::string Name() const override { return "sleeping"; }
};

TEST_F(PrinterFaults, AProgramKilledWhilePrintingLeavesWholePagesOnly) {
  constexpr int kKills = 30;
  std::vector<std::uint8_t> page(51076);
  for (std::size_t i = 0; i < page.size(); ++i) page[i] = static_cast<std::uint8_t>('a' + i % 26);
  page.back() = '\f';
  const std::vector<std::size_t> pauses = {10000, 20000, 30000, 40000};  // where a printer is given time
  std::mt19937 random(24);
  std::uniform_int_distribution<int> killAfterUs(0, 30000);
  int torn = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      plat::InstallBackend(std::make_unique<SleepingBackend>());
      for (std::string error;;) plat::SendToPrinter({plat::PrinterKind::File, "PRINTER.PRN", true}, page, pauses, 2, error);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(killAfterUs(random)));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    const std::string printed = FileBytes("PRINTER.PRN");
    if (printed.size() % page.size() != 0) {
      ++torn;
      fs::resize_file("PRINTER.PRN", printed.size() / page.size() * page.size());  // the next kill starts whole
    }
  }
  // One write cannot be made whole against SIGKILL by the program: the kernel may still end it
  // between two memory pages when the kill lands inside the write itself. That window is a few
  // microseconds of each job's milliseconds (a loaded machine widens it), so a kill in it is
  // rare; a job written in pieces was cut by nearly every kill (29 of 30).
  EXPECT_LE(torn, kKills / 10) << "of " << kKills << " kills";
  const std::string printed = FileBytes("PRINTER.PRN");
  for (std::size_t at = 0; at < printed.size(); at += page.size())
    ASSERT_EQ(printed.compare(at, page.size(), std::string(page.begin(), page.end())), 0) << "the page at " << at;
}

}  // namespace
}  // namespace nv::test
