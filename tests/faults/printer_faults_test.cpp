// Printing to a file on a disk that fills up during the job: the printer file goes back to what
// it held before, and the picture of the page is saved whole or not at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/printer/printer.h"
#include "platform/printer/printer_page.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/child_process.h"

namespace nv::test {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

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
    EXPECT_EQ(ReadAll("PRINTER.PRN"), earlier) << room << " bytes of room";
  }
}

TEST_F(PrinterFaults, APagePictureThatDoesNotFitLeavesTheOldOne) {
  const std::vector<std::uint8_t> stream = {'A', 'B', 'C', 13, 10, 'D'};
  const plat::PrinterPage page = plat::RenderPrinterPage(stream);
  std::ofstream("PRINTER.png", std::ios::binary) << "older picture";
  const int code = InChild([&] { return plat::WritePrinterPagePng("PRINTER.png", page) ? 1 : 0; }, 64);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(ReadAll("PRINTER.png"), "older picture");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
  ASSERT_TRUE(plat::WritePrinterPagePng("PRINTER.png", page));
  EXPECT_EQ(ReadAll("PRINTER.png").substr(1, 3), "PNG");
}

}  // namespace
}  // namespace nv::test
