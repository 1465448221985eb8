// The batch command --wheel: the chart screen's picture of a record (and of a second one around
// it) as a PNG, SVG or PDF file of a chosen width, and the lines it refuses.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/graph/framebuffer.h"
#include "platform/graph/graph.h"
#include "tests/batch/batch_run.h"

namespace nv::shell {
namespace {

namespace fs = std::filesystem;

// Pictures are written into a directory of the test's own and then looked at from outside: the
// first bytes tell the format, the PNG header gives the size, and a count of fills in the SVG text
// shows what was drawn. The pixels themselves are not compared. Refused options must leave the
// directory empty, which is checked before the one case that fails only in writing.
const std::string kRecord = "Petrov 12.3.1973.21:4324(55.45,37.35)";
const std::string kSecond = "Transit 2.1.2027.12:00(55.45,37.35)";

class BatchWheel : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number and the test's name together make the directory unique, so tests may run
    // side by side. It is cleared first because a run that broke off could have left files under
    // the same name.
    dir_ = fs::temp_directory_path() /
           ("nv_wheel_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string File(const std::string& name) const { return (dir_ / name).string(); }
  static std::string Head(const std::string& file, std::size_t n) {
    std::ifstream in(file, std::ios::binary);
    std::string s(n, '\0');
    in.read(s.data(), static_cast<std::streamsize>(n));
    // The string is cut to the bytes really read. A short file gives a short string and a missing
    // one an empty string, which callers can tell from real content.
    s.resize(static_cast<std::size_t>(in.gcount()));
    return s;
  }
  // The width and height in a PNG's header.
  static std::pair<int, int> PngSize(const std::string& file) {
    // A PNG begins with 8 bytes of signature, then 4 of length and 4 of chunk type, so the width
    // starts at byte 16 and the height at byte 20.
    const std::string h = Head(file, 24);
    if (h.size() < 24) return {0, 0};
    auto word = [&](std::size_t at) {
      // The bytes stand highest first: 640 is 00 00 02 80. The cast to unsigned char matters for
      // bytes such as 80, which a signed char would turn into a negative number and spoil the sum.
      return (static_cast<unsigned char>(h[at]) << 24) | (static_cast<unsigned char>(h[at + 1]) << 16) |
             (static_cast<unsigned char>(h[at + 2]) << 8) | static_cast<unsigned char>(h[at + 3]);
    };
    return {word(16), word(20)};
  }
  fs::path dir_;
};

TEST_F(BatchWheel, WritesEachFormatByTheFileNameAtTheChosenWidth) {
  const BatchRun png = Batch({"--wheel", kRecord, "-o", File("w.png"), "--size", "800"});
  ASSERT_EQ(png.code, 0) << png.err;
  EXPECT_EQ(png.out, "");
  EXPECT_EQ(PngSize(File("w.png")), (std::pair<int, int>{800, 600}));
  // The file does not exist yet, so the size found after the next command cannot come from an
  // older picture.
  EXPECT_EQ(PngSize(File("d.png")), (std::pair<int, int>{0, 0}));
  ASSERT_EQ(Batch({"--wheel", kRecord, "-o", File("d.png")}).code, 0);
  EXPECT_EQ(PngSize(File("d.png")), (std::pair<int, int>{640, 480}));  // the screen's width by default
  // The capitals in the ending show that the format is chosen without regard to case.
  const BatchRun svg = Batch({"--wheel", kRecord, "--with", kSecond, "-o", File("two.SVG")});
  ASSERT_EQ(svg.code, 0) << svg.err;
  EXPECT_NE(Head(File("two.SVG"), 200).find("<svg"), std::string::npos);
  const BatchRun pdf = Batch({"--wheel", kRecord, "-o", File("w.pdf")});
  ASSERT_EQ(pdf.code, 0) << pdf.err;
  EXPECT_EQ(Head(File("w.pdf"), 5), "%PDF-");
  // the program's screen is none the worse: the batch drew off it
  EXPECT_FALSE(plat::gr::GraphicsReady());
}

TEST_F(BatchWheel, TheSecondChartAddsItsPlanetsAroundTheWheel) {
  ASSERT_EQ(Batch({"--wheel", kRecord, "-o", File("one.svg")}).code, 0);
  ASSERT_EQ(Batch({"--wheel", kRecord, "--with", kSecond, "-o", File("two.svg")}).code, 0);
  auto areas = [&](const std::string& f) {  // the glyphs and the element fills
    std::ifstream in(f);
    std::stringstream s;
    s << in.rdbuf();
    const std::string svg = s.str();
    int n = 0;
    // The search resumes one byte after each find, so the loop always moves on and counts every
    // occurrence once.
    for (std::size_t at = svg.find("fill-rule:evenodd"); at != std::string::npos; at = svg.find("fill-rule:evenodd", at + 1)) ++n;
    return n;
  };
  // The second chart adds the glyphs of its 10 planets; the two-chart screen has no element fills.
  EXPECT_EQ(areas(File("two.svg")), areas(File("one.svg")) + 10 - 12);
}

TEST_F(BatchWheel, RefusesWhatItCannotWrite) {
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  // Width 10 is a number below the range and "wide" is no number, yet both get the --size message.
  // In the last row the second record is at fault: February has no 31st day.
  const std::vector<Case> cases = {
      {{"--wheel", kRecord}, "--wheel needs -o FILE.png"},
      {{"--wheel", kRecord, "-o", File("w.gif")}, "-o needs a file name ending in .png, .svg or .pdf"},
      {{"--wheel", kRecord, "-o", File("w.png"), "--size", "10"}, "--size needs the picture's width in pixels, 64..8192"},
      {{"--wheel", kRecord, "-o", File("w.png"), "--size", "wide"}, "--size needs"},
      {{"--wheel", kRecord, "-o", File("w.png"), "--json"}, "no --json"},
      {{"--wheel", kRecord, "--with", "Nobody 31.2.1990.12:00(55.45,37.35)", "-o", File("w.png")}, "cannot be used"},
  };
  for (const Case& c : cases) {
    const BatchRun r = Batch(c.args);
    EXPECT_EQ(r.code, 2) << c.args.back();
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
  // This must come before the next command, while the directory can still show that the refusals
  // wrote nothing.
  EXPECT_TRUE(fs::is_empty(dir_));
  // The options are right here, but the subdirectory was never made. The failure comes from
  // writing, so the status is 1 and not 2.
  const BatchRun unwritable = Batch({"--wheel", kRecord, "-o", File("missing/w.png")});
  EXPECT_EQ(unwritable.code, 1);
  EXPECT_NE(unwritable.err.find("cannot write"), std::string::npos) << unwritable.err;
}

}  // namespace
}  // namespace nv::shell
