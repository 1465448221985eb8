// Picture files of the chart screen: the off-screen page draws what the screen draws, the PNG
// shows its lines and glyphs at the same places, the SVG is well-formed and carries every
// aspect line, the PDF opens with poppler and holds its texts as text, and the S key writes
// the three files into the report directory.
#include <gtest/gtest.h>
#include <png.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include <unistd.h>

#include "chart/aspects.h"
#include "shell/chart_screen/chart_picture_file.h"
#include "shell/chart_screen/chart_screen.h"
#include "chart_fixture.h"
#include "graphics/glyph_files.h"
#include "graphics/user_notice.h"
#include "graphics/wheel_geometry.h"
#include "graphics/wheel_params.h"
#include "platform/console.h"
#include "platform/graph/framebuffer.h"
#include "platform/graph/graph.h"
#include "platform/graph/picture_file.h"
#include "platform/keys.h"
#include "shell/program.h"

using nv::engine::ChartSlot, nv::engine::kObjectCount;

using nv::gfx::LoadGlyphs, nv::gfx::PlotPoint, nv::gfx::ScreenPoint, nv::gfx::SetNoticeHandler,
      nv::gfx::TheWheelGeometry, nv::gfx::TheWheelParams, nv::gfx::TryInitGraphics,
      nv::gfx::WheelGeometry;

using nv::shell::ChartScreen, nv::chart::ChartScreenSettings, nv::chart::ChartScreenSettingsOf,
      nv::shell::DrawChartScreenPicture, nv::shell::RecordChartPicture, nv::shell::kScreenPictureWidth;

namespace nv {
namespace {

namespace fs = std::filesystem;
namespace gr = plat::gr;

// The tests draw one chart on the screen's framebuffer, record the same chart as a vector picture,
// write it as PNG, SVG or PDF, and compare the file with the screen. Raster files, and the PDF
// once rendered to PNG, are read back as brightness and matched by ink within about a pixel; the
// SVG is searched for its strokes. The chart comes from the fixture's slot 1, and drawing it also
// fills the aspect matrix from which the expected number of lines is counted.
struct Rgb {
  int width = 0, height = 0;
  std::vector<std::uint8_t> bright;  // the brightest channel of each pixel
  // A pixel outside the picture counts as blank, so the comparisons can probe around edge pixels
  // without checking bounds themselves.
  bool Ink(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height && bright[static_cast<std::size_t>(y * width + x)] > 0x40;
  }
};

Rgb ReadPng(const fs::path& file) {
  Rgb img;
  std::FILE* f = std::fopen(file.c_str(), "rb");
  // A file that cannot be opened gives a picture of width 0, which the size checks of the tests
  // then catch.
  if (!f) return img;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, f);
  png_read_info(png, info);
  // These four transformations bring palette, grey, 16-bit and alpha pictures to one layout of
  // three 8-bit channels per pixel, on which the 3 * x indexing below depends.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_strip_alpha(png);
  png_set_gray_to_rgb(png);
  // Must follow the transformations and precede the row size query, because only then does
  // png_get_rowbytes give the size of a converted row.
  png_read_update_info(png, info);
  img.width = static_cast<int>(png_get_image_width(png, info));
  img.height = static_cast<int>(png_get_image_height(png, info));
  std::vector<png_byte> row(png_get_rowbytes(png, info));
  for (int y = 0; y < img.height; ++y) {
    png_read_row(png, row.data(), nullptr);
    for (int x = 0; x < img.width; ++x)
      img.bright.push_back(std::max({row[3 * x], row[3 * x + 1], row[3 * x + 2]}));
  }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(f);
  return img;
}

std::string ReadAll(const fs::path& p) {
  // Binary mode keeps the bytes as they are; a file that cannot be opened reads as an empty
  // string.
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// How the inked pixels of the screen and of a picture of it (as high as the screen shows it)
// meet: the share of the screen's ink with picture ink within a pixel, and the other way round.
struct Overlap {
  double screenFound = 0, pictureFound = 0;
};
Overlap Compare(const plat::Framebuffer& fb, const Rgb& pic) {
  // The two heights may differ: a 350-row screen against a 480-row picture gives sy = 1.371, so
  // rows are scaled before they are compared.
  const double sy = static_cast<double>(pic.height) / fb.height, sx = static_cast<double>(pic.width) / fb.width;
  long screenInk = 0, screenHit = 0, picInk = 0, picHit = 0;
  for (int y = 0; y < fb.height; ++y)
    for (int x = 0; x < fb.width; ++x) {
      if (fb.Get(x, y) == 0) continue;
      ++screenInk;
      bool hit = false;
      // The area the screen pixel covers in the picture, widened by about a pixel. With sy =
      // 1.371, screen row 100 covers 137.1 to 138.5 and rows 136 to 139 are searched; at equal
      // size this is the 3 by 3 neighbourhood.
      for (int py = static_cast<int>(std::floor(y * sy)) - 1; py <= static_cast<int>(std::ceil((y + 1) * sy)) && !hit; ++py)
        for (int px = static_cast<int>(std::floor(x * sx)) - 1; px <= static_cast<int>(std::ceil((x + 1) * sx)) && !hit; ++px)
          hit = pic.Ink(px, py);
      screenHit += hit;
    }
  for (int py = 0; py < pic.height; ++py)
    for (int px = 0; px < pic.width; ++px) {
      if (!pic.Ink(px, py)) continue;
      ++picInk;
      bool hit = false;
      // The way back: picture row 138 at sy = 1.371 falls into screen row 100, and its neighbours
      // are tried as well. This direction catches ink the picture has and the screen lacks.
      const int y = static_cast<int>(py / sy), x = static_cast<int>(px / sx);
      for (int dy = -1; dy <= 1 && !hit; ++dy)
        for (int dx = -1; dx <= 1 && !hit; ++dx) hit = fb.Get(x + dx, y + dy) != 0;
      picHit += hit;
    }
  // Without ink the divisor is 1 and the share 0, so a blank screen or picture fails the lower
  // limits of the tests instead of dividing by zero.
  return {static_cast<double>(screenHit) / static_cast<double>(std::max(1L, screenInk)),
          static_cast<double>(picHit) / static_cast<double>(std::max(1L, picInk))};
}

// The share of the pixels of the screen's glyphs (objects and signs) with picture ink within a pixel.
double GlyphInkFound(const plat::Framebuffer& fb, const Rgb& pic) {
  const double sy = static_cast<double>(pic.height) / fb.height, sx = static_cast<double>(pic.width) / fb.width;
  long ink = 0, hit = 0;
  // The framebuffer's record tells which pixels each mark inked, so glyphs can be checked apart
  // from the lines and circles, which would otherwise outweigh a missing glyph.
  for (const plat::GraphMark& m : fb.record.Marks()) {
    if (!m.symbol) continue;
    for (std::uint32_t at : m.inkAt) {
      // A pixel is stored as y * width + x: on a screen 640 wide, 64100 is x = 100, y = 100.
      const int x = static_cast<int>(at % static_cast<std::uint32_t>(fb.width)), y = static_cast<int>(at / static_cast<std::uint32_t>(fb.width));
      bool found = false;
      for (int py = static_cast<int>(std::floor(y * sy)) - 1; py <= static_cast<int>(std::ceil((y + 1) * sy)) && !found; ++py)
        for (int px = static_cast<int>(std::floor(x * sx)) - 1; px <= static_cast<int>(std::ceil((x + 1) * sx)) && !found; ++px)
          found = pic.Ink(px, py);
      ++ink;
      hit += found;
    }
  }
  return static_cast<double>(hit) / static_cast<double>(std::max(1L, ink));
}

// Gives 0 only when the command ran and succeeded, so a tool that is not installed also fails the
// test. Callers put paths in single quotes themselves.
int Shell(const std::string& command) { return std::system(command.c_str()); }

class ChartPictureTest : public test::ChartFixture {
 protected:
  // The base class switches every object off first, and the chart is filled in last. The graphics
  // start from a reset state because they are shared by the tests of the process. A fatal failure
  // here keeps the test body from running.
  void SetUp() override {
    ChartFixture::SetUp();
    plat::ResetConsole();
    gr::ResetGraph();
    ASSERT_TRUE(TryInitGraphics(program_.settings.VgaScreen));
    LoadGlyphs(program_.settings.TableDir);
    // The process number and the test name keep tests that run side by side out of each other's
    // directory.
    dir_ = fs::temp_directory_path() /
           ("nv_picture_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // A chart of every object, spread round the circle, with every aspect kind searched.
    ChartSlot& s = program_.slots[1];
    s.Tag = 1;
    s.Name = "Test";
    s.Latitude = 55.75;
    s.Longitude = 37.6;
    s.ObjectOn.fill(1);
    // Steps of 37.7° from 5°, wrapped at 360: object 1 stands at 42.7°, object 10 at 382 - 360 =
    // 22°. The uneven step yields many different distances and so many aspects.
    for (int i = 0; i < kObjectCount; ++i) s.Position[static_cast<std::size_t>(i)] = std::fmod(37.7 * i + 5.0, 360.0);
    // Bits 1 to 21, one for each kind; bit 0 stays clear because 0 stands for no aspect.
    program_.settings.AspectSet = 0x3FFFFE;
  }
  void TearDown() override {
    // The handler is set for the whole process, so it is taken back even though only one test
    // installs it.
    SetNoticeHandler(nullptr);
    gr::ResetGraph();
    fs::remove_all(dir_);
    ChartFixture::TearDown();
  }
  // Built anew at each call, so a change a test makes to the settings or orbs takes effect at the
  // next drawing.
  ChartScreenSettings Screen() const { return ChartScreenSettingsOf(program_.settings, program_.orbs); }
  // The chart screen's picture on the screen itself, as ChartScreen draws it.
  plat::Framebuffer OnScreen() {
    gr::SetGraphMode();
    DrawChartScreenPicture(program_, 1, true, Screen());
    // Returned by value: the caller keeps a copy that later drawing cannot change.
    return plat::Graphics();
  }
  plat::VectorPicture Recorded(plat::Framebuffer* page = nullptr) {
    gr::PictureCapture capture(program_.settings.VgaScreen);
    plat::VectorPicture picture = RecordChartPicture(capture, program_, 1, true, Screen());
    // The page belongs to the capture, which ends with this function, so it is copied out before
    // the return.
    if (page) *page = capture.Page();
    return picture;
  }
  fs::path Write(const plat::VectorPicture& picture, plat::PictureFormat format, int width, const std::string& name) {
    const fs::path file = dir_ / name;
    // An empty string means success. The check does not stop the test, so the path is returned
    // even after a failed write.
    const std::string error = plat::WritePictureFile(picture, file, format, width);
    EXPECT_EQ(error, "");
    return file;
  }
  // The aspect lines the matrix asks for: every pair of another kind than the conjunction.
  int AspectLinesDrawn() const {
    // Valid only after the chart has been drawn, since drawing fills the matrix. In it 0 is no
    // aspect and 1 the conjunction, which gets no line; p < q counts each pair once.
    int n = 0;
    for (int p = 0; p < kObjectCount; ++p)
      for (int q = p + 1; q < kObjectCount; ++q) n += program_.aspectMatrix[p][q] > 1;
    return n;
  }
  fs::path dir_;
};

TEST_F(ChartPictureTest, ThePageOffTheScreenIsDrawnAsTheScreenAndLeavesTheScreenAlone) {
  const plat::Framebuffer screen = OnScreen();
  // Colour and write mode are set to known values after the screen is drawn; the recording draws
  // with settings of its own and has to put these back.
  gr::SetColor(3);
  gr::SetWriteMode(gr::XorPut);
  plat::Framebuffer page;
  const plat::VectorPicture picture = Recorded(&page);
  EXPECT_EQ(page.pixels, screen.pixels);
  EXPECT_EQ(plat::Graphics().pixels, screen.pixels);  // the screen is as it was
  EXPECT_EQ(gr::GetColor(), 3);
  EXPECT_EQ(gr::GetWriteMode(), gr::XorPut);
  EXPECT_EQ(picture.width, 640);
  EXPECT_EQ(picture.height, program_.settings.VgaScreen ? 480 : 350);
  int glyphs = 0, texts = 0;
  for (const plat::VectorShape& s : picture.shapes) {
    // The kind is tested first because the glyph flag has a meaning only for an area.
    glyphs += s.kind == plat::VectorShape::Kind::Area && s.area.glyph;
    texts += s.kind == plat::VectorShape::Kind::Text;
  }
  EXPECT_GE(glyphs, kObjectCount + 12);  // every object and sign
  EXPECT_GE(texts, 5);                   // title, name, moment, coordinates
}

TEST_F(ChartPictureTest, ThePngAtTheScreensWidthShowsTheScreensLinesAndGlyphsInTheirPlaces) {
  const plat::Framebuffer screen = OnScreen();
  const plat::VectorPicture picture = Recorded();
  const Rgb png = ReadPng(Write(picture, plat::PictureFormat::Png, 640, "chart.png"));
  ASSERT_EQ(png.width, 640);
  EXPECT_EQ(png.height, 480);  // a 4:3 screen
  // At a width of 640 the columns match one to one, so only the rows may need scaling.
  const Overlap o = Compare(screen, png);
  EXPECT_GT(o.screenFound, 0.97);
  EXPECT_GT(o.pictureFound, 0.93);
  EXPECT_GT(GlyphInkFound(screen, png), 0.97);
  // against the picture of the chart with its last 21 objects off, their glyphs are not found
  for (int i = 10; i < kObjectCount; ++i) program_.slots[1].ObjectOn[static_cast<std::size_t>(i)] = 0;
  // The recording reads the program again and lacks the objects just switched off, while the saved
  // screen still shows them. This proves that the glyph measure can fail; the signs and the first
  // ten objects still match, so the share does not drop to zero.
  const Rgb other = ReadPng(Write(Recorded(), plat::PictureFormat::Png, 640, "other.png"));
  EXPECT_LT(GlyphInkFound(screen, other), 0.8);
}

TEST_F(ChartPictureTest, APngOfAChosenWidthIsThreeQuartersAsHigh) {
  const plat::VectorPicture picture = Recorded();
  // 200 gives 150 rows and 1280 gives 960, whatever the number of rows on the screen.
  for (int width : {200, 1280}) {
    const Rgb png = ReadPng(Write(picture, plat::PictureFormat::Png, width, "w" + std::to_string(width) + ".png"));
    EXPECT_EQ(png.width, width);
    EXPECT_EQ(png.height, width * 3 / 4);
  }
  // One below the smallest and one above the largest width: both must return an error text and
  // leave no file.
  for (int width : {plat::kMinPictureWidth - 1, plat::kMaxPictureWidth + 1})
    EXPECT_NE(plat::WritePictureFile(picture, dir_ / "bad.png", plat::PictureFormat::Png, width), "");
  EXPECT_FALSE(fs::exists(dir_ / "bad.png"));
}

TEST_F(ChartPictureTest, TheSvgIsWellFormedSmallAndCarriesEveryAspectLine) {
  OnScreen();  // the matrix the picture draws
  const int expected = AspectLinesDrawn();
  // Guards against an empty check: with few or no aspects the comparison of counts at the end
  // would prove little.
  ASSERT_GT(expected, 20);
  const fs::path file = Write(Recorded(), plat::PictureFormat::Svg, 640, "chart.svg");
  EXPECT_EQ(Shell("xmllint --noout '" + file.string() + "'"), 0);
  const std::string svg = ReadAll(file);
  EXPECT_LT(svg.size(), 200u * 1024u);
  // Every straight stroke from one point of the aspect circle to another is an aspect line.
  const WheelGeometry& g = TheWheelGeometry();
  const ScreenPoint c = PlotPoint(g.CX, g.CY);
  // The aspect lines end on a circle 10 inside the inner radius. Asp scales the vertical radius,
  // because the circle is an ellipse when counted in pixels that are not square.
  const double rx = TheWheelParams().InnerRadius - 10, ry = rx * g.Asp;
  // Group 1 is the style, 2 the path data, 3 the matrix, which may be absent. The raw string needs
  // its own delimiter because the pattern itself contains a parenthesis followed by a quote.
  const std::regex path(R"re(<path style="([^"]*)" d="([^"]*)"(?: transform="matrix\(([^)]*)\)")?)re");
  // The look-ahead accepts only strokes of exactly two points: "M 0 0 L 1 1" matches, "M 0 0 L 1 1
  // L 2 2" does not, so polylines such as drawn circles are left out.
  const std::regex segment(R"re(M ([-0-9.]+) ([-0-9.]+) L ([-0-9.]+) ([-0-9.]+)(?= M|\s*$))re");
  int onCircle = 0;
  for (auto p = std::sregex_iterator(svg.begin(), svg.end(), path); p != std::sregex_iterator(); ++p) {
    // Filled shapes without a stroke colour, such as glyph areas, are no lines.
    if ((*p)[1].str().find("stroke:rgb") == std::string::npos) continue;
    // The identity, kept when the path has no transform. The order is that of SVG: x = m0 * ux +
    // m2 * uy + m4, y = m1 * ux + m3 * uy + m5.
    double m[6] = {1, 0, 0, 1, 0, 0};
    if ((*p)[3].matched) std::sscanf((*p)[3].str().c_str(), "%lf,%lf,%lf,%lf,%lf,%lf", &m[0], &m[1], &m[2], &m[3], &m[4], &m[5]);
    const std::string d = (*p)[2].str();
    for (auto s = std::sregex_iterator(d.begin(), d.end(), segment); s != std::sregex_iterator(); ++s) {
      auto onAspectCircle = [&](double ux, double uy) {  // user space: the screen's pixels + 0.5
        const double x = m[0] * ux + m[2] * uy + m[4], y = m[1] * ux + m[3] * uy + m[5];
        // Dividing by the scale leads back to screen pixels, and 0.5 is the offset of the pixel
        // centre. Divided by the radii, a point of the ellipse lies at distance 1 from the centre.
        const double sx = (x / m[0] - 0.5 - c.x) / rx, sy = (y / m[3] - 0.5 - c.y) / ry;
        // The tolerance is 2.5 pixels of the horizontal radius; for a radius of 100 it would be
        // 0.025.
        return std::fabs(std::hypot(sx, sy) - 1) < 2.5 / rx;
      };
      // Both ends must lie on the circle, which leaves out strokes that merely touch it.
      onCircle += onAspectCircle(std::stod((*s)[1]), std::stod((*s)[2])) && onAspectCircle(std::stod((*s)[3]), std::stod((*s)[4]));
    }
  }
  EXPECT_EQ(onCircle, expected);
}

TEST_F(ChartPictureTest, ThePdfOpensWithPopplerLooksLikeTheScreenAndHoldsItsTexts) {
  const plat::Framebuffer screen = OnScreen();
  const fs::path file = Write(Recorded(), plat::PictureFormat::Pdf, 640, "chart.pdf");
  EXPECT_LT(fs::file_size(file), 100u * 1024u);
  // A PDF point is 1/72 inch, so 72 dots per inch make one pixel of each point and a 640 by 480
  // page can be compared directly. With -singlefile the output is page.png, without a page number.
  ASSERT_EQ(Shell("pdftoppm -png -r 72 -singlefile '" + file.string() + "' '" + (dir_ / "page").string() + "'"), 0);
  const Rgb page = ReadPng(dir_ / "page.png");
  ASSERT_EQ(page.width, 640);
  ASSERT_EQ(page.height, 480);
  const Overlap o = Compare(screen, page);
  EXPECT_GT(o.screenFound, 0.95);
  EXPECT_GT(o.pictureFound, 0.9);
  EXPECT_GT(GlyphInkFound(screen, page), 0.95);
  // pdftotext finds only characters stored as text; a title drawn as outlines would be missing
  // here.
  ASSERT_EQ(Shell("pdftotext '" + file.string() + "' '" + (dir_ / "page.txt").string() + "'"), 0);
  const std::string text = ReadAll(dir_ / "page.txt");
  EXPECT_NE(text.find("NUVESTRA"), std::string::npos) << text;
  EXPECT_NE(text.find("Test"), std::string::npos) << text;
}

// The list sits in a function so that the plain function used as handler can reach it. It outlives
// a test, hence the clearing before use.
std::vector<std::vector<std::string>>& Notices() {
  static std::vector<std::vector<std::string>> notices;
  return notices;
}
void RecordNotice(std::string_view, const std::vector<std::string>& lines) { Notices().push_back(lines); }

TEST_F(ChartPictureTest, TheSKeyWritesThePngSvgAndPdfIntoTheReportDirectory) {
  Notices().clear();
  SetNoticeHandler(RecordNotice);
  program_.settings.BufferDir = (dir_ / "reports").string() + "/";
  fs::create_directories(dir_ / "reports");
  // The files take the first eight characters of the name as their stem, here the first word and
  // the space after it, which is why the expected names have a blank before the dot.
  program_.slots[1].Name = "Ivanova Anna";
  // The keys must be queued before the call, because the chart screen reads them itself: S writes
  // the files, Esc leaves the screen.
  plat::PushKeys({'S', key::Esc});
  ChartScreen(program_, 1, true, Screen());
  for (const char* ext : {".png", ".svg", ".pdf"}) EXPECT_TRUE(fs::exists(dir_ / "reports" / (std::string("Ivanova ") + ext))) << ext;
  EXPECT_EQ(ReadPng(dir_ / "reports" / "Ivanova .png").width, kScreenPictureWidth);
  // One notice covers all three files.
  ASSERT_EQ(Notices().size(), 1u);
  std::string all;
  for (const auto& l : Notices()[0]) all += l;
  EXPECT_NE(all.find((dir_ / "reports" / "Ivanova .pdf").string()), std::string::npos) << all;

  // A report directory that cannot be written: the user is told, nothing is left behind.
  program_.settings.BufferDir = (dir_ / "missing").string() + "/";
  // The small letter must work like the capital one.
  plat::PushKeys({'s', key::Esc});
  ChartScreen(program_, 1, true, Screen());
  // The list still holds the first notice, so two means exactly one more for the failed attempt.
  ASSERT_EQ(Notices().size(), 2u);
  EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

}  // namespace
}  // namespace nv
