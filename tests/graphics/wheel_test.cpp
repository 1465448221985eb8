// The wheel on the framebuffer: geometry, ring and sign sectors, object spreading, pointer
// lines, aspect lines and the node overlay.
#include <cmath>

#include "graphics/planet_overlay.h"
#include "graphics/user_notice.h"
#include "platform/files/cp866.h"
#include "settings/settings.h"
#include "shell/program.h"
#include "tests/graphics/wheel_fixture.h"

using nv::engine::Ascendant, nv::engine::Fortune, nv::engine::House12, nv::engine::House2,
      nv::engine::Jupiter, nv::engine::Mars, nv::engine::Mercury, nv::engine::Moon,
      nv::engine::Nadir, nv::engine::NorthNode, nv::engine::NotComputed, nv::engine::PlanetNode,
      nv::engine::Pluto, nv::engine::SaturnPoint, nv::engine::Sun, nv::engine::Venus,
      nv::engine::WhiteMoon, nv::engine::Zenith;

using nv::gfx::AspectColour, nv::gfx::DrawChartObjects, nv::gfx::DrawMatrixAspectLines,
      nv::gfx::DrawPlanetNodes, nv::gfx::DrawSignGlyphs, nv::gfx::DrawZodiacRing,
      nv::gfx::ElementFills, nv::gfx::GlyphCorner, nv::gfx::InitGraphics,
      nv::gfx::InnerObjectRadii, nv::gfx::ObjectGlyph, nv::gfx::OuterObjectRadii,
      nv::gfx::PlanetNodes, nv::gfx::PlotPoint, nv::gfx::ScreenPoint, nv::gfx::SetNoticeHandler,
      nv::gfx::SpreadCount, nv::gfx::TheWheelGeometry, nv::gfx::TheWheelParams,
      nv::gfx::TryInitGraphics, nv::gfx::WheelGeometry, nv::gfx::WheelLine, nv::gfx::WheelParams,
      nv::gfx::WheelPoint;

using nv::gfx::AspectMatrix;

namespace nv {
namespace {

namespace gr = plat::gr;

constexpr double kStep = 3.0;  // degrees between crowded glyphs, as a fresh start has it

TEST_F(WheelTest, GeometryMakesCirclesRoundOnBothScreens) {
  // A reference, so the values written by the second TryInitGraphics below are seen through g
  // without fetching it again.
  const WheelGeometry& g = TheWheelGeometry();
  // This is 1400 / 1920, about 0.729: a circle 100 pixels wide to each side reaches only about 73
  // rows up and down.
  EXPECT_NEAR(g.Asp, 350.0 * 4 / (640.0 * 3), 0.001);  // EGA pixels on a 4:3 screen
  EXPECT_EQ(g.VirtualHeight, 479);
  EXPECT_EQ(g.CX, 320);
  EXPECT_EQ(g.CY, 244);
  program_.settings.VgaScreen = true;
  ASSERT_TRUE(TryInitGraphics(program_.settings.VgaScreen));
  EXPECT_DOUBLE_EQ(g.Asp, 1.0);
  EXPECT_DOUBLE_EQ(g.ScreenFactor, 1.0);
  EXPECT_EQ(plat::Graphics().height, 480);
  // The outer circle fits the screen in both modes.
  EXPECT_GE(WheelPoint(225, 90).y, 0);
  // Angles run counter-clockwise from the right, so 90 is the top of the circle and 270 the
  // bottom, where y is largest.
  EXPECT_LE(WheelPoint(225, 270).y, 479);
}

TEST_F(WheelTest, RadiiTablesFollowTheRingsOfTheTwoCharts) {
  // inner is the radius expected from InnerObjectRadii, outer the one from OuterObjectRadii. Most
  // planets and points move from 181 to 210 between the tables, while the IC and MC move only from
  // 232 to 235.
  struct Row { int object, inner, outer; };
  const Row rows[] = {{Sun, 181, 210}, {Pluto, 181, 210}, {Ascendant, 235, 235}, {Nadir, 232, 235},
                      {Zenith, 232, 235}, {NorthNode, 235, 235}, {House12, 235, 235},
                      {WhiteMoon, 181, 210}, {Fortune, 181, 210}, {SaturnPoint, 235, 210},
                      {PlanetNode, 235, 210}};
  for (const Row& r : rows) {
    EXPECT_EQ(InnerObjectRadii()[static_cast<std::size_t>(r.object)], r.inner) << r.object;
    EXPECT_EQ(OuterObjectRadii()[static_cast<std::size_t>(r.object)], r.outer) << r.object;
  }
}

TEST_F(WheelTest, AscendantPointerLiesHorizontallyAtTheLeft) {
  PlaceObjects(1, 1, {{Ascendant, 123.4}});
  // An object stands at the screen angle longitude - rotation. Here that is 123.4 - 303.4 = -180,
  // the left end of the horizontal axis.
  const double rotation = 123.4 + 180;  // the radix ascendant at the left
  DrawChartObjects(&program_.slots[1], nullptr, rotation, TheWheelParams(), kStep);
  // The pointer spans 25 units to either side of the ascendant's radius of 235. On the left side
  // the outer end has the smaller x, so the loop runs from outer to inner.
  const ScreenPoint inner = WheelPoint(210, 180), outer = WheelPoint(260, 180);
  // The scan below reads a single row, so it means nothing unless both ends lie on that row.
  ASSERT_EQ(inner.y, outer.y);
  for (int x = outer.x; x <= inner.x; ++x) EXPECT_EQ(plat::Graphics().Get(x, inner.y), 14) << x;
  EXPECT_EQ(plat::Graphics().Get(inner.x + 1, inner.y), 0);
  EXPECT_EQ(Count(14), inner.x - outer.x + 1);  // nothing else yellow but the pointer
}

TEST_F(WheelTest, AriesPointIsAtTheLeftWithoutOrientation) {
  DrawZodiacRing(180, TheWheelParams());
  // The sign boundary at 0° Aries runs horizontally across the ring at the left ...
  const WheelParams& p = TheWheelParams();
  const ScreenPoint a = WheelPoint(p.Tick5Radius, 180), b = WheelPoint(p.OuterRadius, 180);
  ASSERT_EQ(a.y, b.y);
  for (int x = b.x; x <= a.x; ++x) EXPECT_EQ(plat::Graphics().Get(x, a.y), 15) << x;
  // ... and 0° Cancer (90° further counter-clockwise) stands at the bottom.
  const ScreenPoint c = WheelPoint((p.InnerRadius + p.SignRadius) / 2.0, 270);
  // 0° Cancer is longitude 90, and 90 - 180 = -90 is the same angle as 270.
  EXPECT_EQ(Pixel(c), 15);
  // Screen angle 255 is longitude 255 + 180 - 360 = 75, the middle of Gemini, halfway between the
  // boundaries at 60 and 90. A black pixel here shows that the white one above belongs to a
  // boundary line and not to a filled ring.
  const ScreenPoint notBoundary = WheelPoint((p.InnerRadius + p.SignRadius) / 2.0, 255);
  EXPECT_EQ(Pixel(notBoundary), 0);
}

TEST_F(WheelTest, ElementFillsStayInTheirSectorsAndLeaveTheRestBlack) {
  const WheelParams& p = TheWheelParams();
  const WheelGeometry& g = TheWheelGeometry();
  const auto& fb = plat::Graphics();
  for (int vga = 0; vga <= 1; ++vga) {
    program_.settings.VgaScreen = vga == 1;
    // The setting alone changes nothing on the screen; the mode has to be started again before g
    // and fb describe it.
    ASSERT_TRUE(TryInitGraphics(program_.settings.VgaScreen));
    const ScreenPoint c = PlotPoint(g.CX, g.CY);
    // 144 positions of the ring, 2.5° apart, so sector edges meet the pixel grid at many different
    // slopes.
    for (double rotation = 0; rotation < 360; rotation += 2.5) {
      gr::ClearDevice();
      // The mode changes with each rotation: 0 gives mode 0, 2.5 gives 1, 5 gives 2 and 7.5 gives
      // 0 again. The fills have to stay inside their sectors whichever mode the caller left set.
      gr::SetWriteMode(static_cast<int>(rotation / 2.5) % 3);  // copy, exclusive-or, or
      DrawZodiacRing(rotation, p);
      DrawSignGlyphs(rotation, p, true);
      // Nothing outside the outer circle and inside the sign circle but the ring's own lines.
      for (int y = 0; y < fb.height; ++y)
        for (int x = 0; x < fb.width; ++x) {
          // Dividing by Asp turns screen rows back into the wheel's units, so r can be compared
          // with the radii in both modes. On EGA 73 rows count as about 100 units.
          const double dx = x - c.x, dy = (y - c.y) / g.Asp;
          const double r = std::hypot(dx, dy);
          // The margin of 2 units allows for the rounding of points on the circles themselves.
          // Beyond it only black and the white of the ring's lines may appear.
          if (r > p.OuterRadius + 2 || r < p.SignRadius - 2) {
            const int colour = fb.Get(x, y);
            ASSERT_TRUE(colour == 0 || colour == 15) << x << "," << y << " colour " << colour << " rotation " << rotation << " vga " << vga;
          }
        }
    }
  }
  program_.settings.VgaScreen = false;
  ASSERT_TRUE(TryInitGraphics(program_.settings.VgaScreen));
  gr::ClearDevice();
  DrawZodiacRing(180, p);
  DrawSignGlyphs(180, p, true);
  // Each sector carries its element's colour: Aries fire (12), Taurus earth (10), ...
  for (int sign = 1; sign <= 12; ++sign) {
    // The four elements repeat every four signs: Leo is sign 5, and (5 - 1) % 4 = 0 gives it the
    // same entry as Aries.
    const int colour = ElementFills()[static_cast<std::size_t>((sign - 1) % 4)].colour;
    int found = 0;
    // Samples the degrees from 1 up to 9 of each sign, away from the boundary line and from the
    // middle of the sector. For Taurus that is longitude 31 up to 39.
    for (double lon = 30.0 * sign - 29; lon < 30.0 * sign - 21; lon += 0.25)
      for (double r = p.SignRadius + 3; r < p.OuterRadius - 2; r += 1) found += Pixel(WheelPoint(r, lon - 180)) == colour;
    // found counts samples, not pixels, since neighbouring samples can round to the same pixel.
    // The limit is therefore only a low bar that an unfilled sector would miss.
    EXPECT_GT(found, 5) << "sign " << sign;
  }
  // With the highlighting off only the glyphs are drawn.
  gr::ClearDevice();
  DrawSignGlyphs(180, p, false);
  // These are the four element colours; the glyphs themselves are in 14.
  EXPECT_EQ(Count(12) + Count(10) + Count(11) + Count(9), 0);
  // An average of more than ten lit pixels for each of the twelve signs.
  EXPECT_GT(Count(14), 12 * 10);
}

// The expected counts all fit one rule: start at -1, subtract 1 for each neighbour at the same or
// a higher longitude, add 1 for each lower one. Neighbours count when they are less than a step
// away and on the same ring. For the middle of three this gives -1 - 1 + 1 = -1. A negative count
// moves the glyph clockwise.
TEST_F(WheelTest, SpreadCountsFollowTheNeighboursOnTheSameRing) {
  struct Case {
    const char* what;
    std::initializer_list<std::pair<int, double>> objects;
    int object, expected;
    // Cases that leave the step out use kStep; the two that name one show how far the reach
    // follows it.
    double step = kStep;
  };
  const Case cases[] = {
      {"alone: one step clockwise", {{Sun, 100}}, Sun, -1},
      {"a wider step reaches further", {{Sun, 100}, {Moon, 103}}, Sun, -2, 5.0},
      {"a narrower one not as far", {{Sun, 100}, {Moon, 101}}, Sun, -1, 0.5},
      {"the lower of two 1° apart", {{Sun, 100}, {Moon, 101}}, Sun, -2},
      {"the higher of two 1° apart", {{Sun, 100}, {Moon, 101}}, Moon, 0},
      {"equal longitudes count as higher", {{Sun, 100}, {Moon, 100}}, Moon, -2},
      {"a step or more apart do not push", {{Sun, 100}, {Moon, 103}}, Sun, -1},
      {"the middle of three", {{Sun, 100}, {Moon, 101}, {Venus, 102}}, Moon, -1},
      {"the highest of three", {{Sun, 100}, {Moon, 101}, {Venus, 102}}, Venus, 1},
      {"another ring does not push", {{Sun, 100}, {House2, 100.5}}, Sun, -1},
      {"the IC (232) pushes the ascendant (235)", {{Ascendant, 100}, {Nadir, 99}}, Ascendant, 0},
  };
  for (const Case& c : cases) {
    // PlaceObjects switches off everything else in the slot, so no object of an earlier case can
    // push in this one.
    PlaceObjects(1, 1, c.objects);
    EXPECT_EQ(SpreadCount(program_.slots[1], c.object, InnerObjectRadii(), c.step), c.expected) << c.what;
  }
}

TEST_F(WheelTest, TwoPlanetsOneDegreeApartAreDrawnApartWithPointersInPlace) {
  const double rotation = 180;
  PlaceObjects(1, 1, {{Sun, 100}, {Moon, 101}});
  DrawChartObjects(&program_.slots[1], nullptr, rotation, TheWheelParams(), kStep);
  // A copy of the pixels, which has to be taken before ClearDevice wipes the screen.
  const auto drawn = plat::Graphics().pixels;
  // The same picture made by hand: the Sun's glyph two steps clockwise, the Moon's in place.
  gr::ClearDevice();
  const double step = kStep;
  // With a count of -2 the Sun's glyph goes from -80° to -86°, and the Moon's with a count of 0
  // stays at -79°. The glyphs end up 7° apart instead of 1°.
  for (auto [object, theta] : {std::pair{Sun, 100 - rotation - 2 * step}, std::pair{Moon, 101 - rotation}}) {
    const ScreenPoint at = GlyphCorner(181, theta);
    gr::PutImage(at.x, at.y, ObjectGlyph(object), gr::XorPut);
  }
  // The pointers keep the true angles, -80° and -79°, so the exact position can still be read
  // after the glyph has moved.
  WheelLine(181 - 29, 181 - 5, 100 - rotation, 12);
  WheelLine(181 - 29, 181 - 5, 101 - rotation, 12);
  EXPECT_EQ(plat::Graphics().pixels, drawn);
}

TEST_F(WheelTest, ObjectsNotComputedAreLeftOut) {
  PlaceObjects(1, 1, {{Sun, 100}});
  // Set after PlaceObjects, which has filled every position with NotComputed. Equal pictures then
  // show that the Moon has neither a glyph nor a pointer, and also that it does not push the Sun's
  // glyph aside.
  program_.slots[1].ObjectOn[Moon] = 1;  // on, but without a position
  DrawChartObjects(&program_.slots[1], nullptr, 180, TheWheelParams(), kStep);
  const auto withMoon = plat::Graphics().pixels;
  gr::ClearDevice();
  // Clears the Moon's flag again, so the second picture is drawn from the Sun alone.
  PlaceObjects(1, 1, {{Sun, 100}});
  DrawChartObjects(&program_.slots[1], nullptr, 180, TheWheelParams(), kStep);
  EXPECT_EQ(plat::Graphics().pixels, withMoon);
}

TEST_F(WheelTest, ConjunctionDrawsNoLineAndASemisquareADottedOne) {
  PlaceObjects(1, 1, {{Sun, 10}, {Moon, 10.5}, {Mars, 55}, {Jupiter, 190}});
  AspectMatrix m{};
  m[Sun][Moon] = m[Moon][Sun] = 1;
  DrawMatrixAspectLines(program_.slots[1], 180, m, gr::OrPut, program_.settings.AspectColourScheme == 1);
  // Every pixel is still black, although the pair stands in both halves of the matrix.
  EXPECT_EQ(Count(0), static_cast<int>(plat::Graphics().pixels.size()));

  // The conjunction stays in m, so this picture too would show a line drawn for it.
  m[Sun][Mars] = 8;       // 45°: dotted
  m[Jupiter][Mars] = 5;   // the lower half of the matrix is not read
  DrawMatrixAspectLines(program_.slots[1], 180, m, gr::OrPut, program_.settings.AspectColourScheme == 1);
  const int colour = AspectColour(8, program_.settings.AspectColourScheme == 1);
  const ScreenPoint a = WheelPoint(155, 10 - 180.0), b = WheelPoint(155, 55 - 180.0);
  // The number of pixels in a solid line between a and b: one for each step along the longer axis,
  // plus the starting one.
  const int length = std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)) + 1;
  EXPECT_EQ(plat::Graphics().Get(a.x, a.y), colour);
  // The tolerance of 2 covers a pattern that breaks off inside a pair at the far end.
  EXPECT_NEAR(Count(colour), length / 2, 2);  // every other pair of pixels
  // Black and the semisquare's colour account for the whole screen, so no line in another colour
  // was drawn.
  EXPECT_EQ(Count(0) + Count(colour), static_cast<int>(plat::Graphics().pixels.size()));

  gr::ClearDevice();
  m = {};
  m[Sun][Jupiter] = 5;  // an opposition: solid, through the centre
  DrawMatrixAspectLines(program_.slots[1], 180, m, gr::OrPut, program_.settings.AspectColourScheme == 1);
  const ScreenPoint c = WheelPoint(155, 10 - 180.0), d = WheelPoint(155, 190 - 180.0);
  // An exact count, unlike the dotted case: a single gap in the line would fail.
  EXPECT_EQ(Count(AspectColour(5, program_.settings.AspectColourScheme == 1)), std::max(std::abs(c.x - d.x), std::abs(c.y - d.y)) + 1);
}

TEST_F(WheelTest, NodeOverlayTwiceLeavesThePictureUnchanged) {
  const WheelParams& p = TheWheelParams();
  DrawZodiacRing(200, p);
  DrawSignGlyphs(200, p, true);
  // The objects lie close to the nodes at 48.3 and 49.6, so the overlay is drawn across existing
  // glyphs and pointers and not just on black.
  PlaceObjects(1, 1, {{Sun, 48}, {Mercury, 50}, {Ascendant, 20}});
  DrawChartObjects(&program_.slots[1], nullptr, 200, p, kStep);
  const auto before = plat::Graphics().pixels;
  PlanetNodes nodes{};
  nodes.fill(NotComputed);
  nodes[1] = 48.3;  // Mercury
  nodes[2] = 76.7;  // Venus
  nodes[3] = 0;     // the Earth: skipped
  nodes[4] = 49.6;  // Mars: close to Mercury, drawn further in
  nodes[5] = 100.5;
  DrawPlanetNodes(200, nodes);
  // Without this check an overlay that draws nothing would pass the comparison below.
  EXPECT_NE(plat::Graphics().pixels, before);
  // Exclusive-or restores the picture only if the second call hits exactly the same pixels, so the
  // layout must not depend on what is already on the screen.
  DrawPlanetNodes(200, nodes);
  EXPECT_EQ(plat::Graphics().pixels, before);
}

TEST_F(WheelTest, CrowdedNodesMoveInwards) {
  PlanetNodes nodes{};
  nodes.fill(NotComputed);
  nodes[1] = 48.3;
  nodes[4] = 49.6;
  DrawPlanetNodes(180, nodes);
  const auto both = plat::Graphics().pixels;
  gr::ClearDevice();
  // The nodes are 1.3° apart. Mercury keeps the radius 235, and Mars moves 22 units inwards to 213
  // without changing its angle.
  const ScreenPoint mercury = GlyphCorner(235, 48.3 - 180), mars = GlyphCorner(213, 49.6 - 180);
  gr::PutImage(mercury.x, mercury.y, ObjectGlyph(Mercury), gr::XorPut);
  gr::PutImage(mars.x, mars.y, ObjectGlyph(Mars), gr::XorPut);
  // PutImage is told its mode in the call, but WheelLine uses the current write mode. The pointers
  // cross the glyph at 213, so another mode would leave different pixels there.
  gr::SetWriteMode(gr::XorPut);
  WheelLine(210, 230, 48.3 - 180, 12);
  WheelLine(210, 230, 49.6 - 180, 12);
  EXPECT_EQ(plat::Graphics().pixels, both);
}

using WheelDeathTest = WheelTest;

TEST_F(WheelDeathTest, RingWithoutGraphicsEndsTheProgram) {
  // Undoes the start made by SetUp. EXPECT_EXIT runs its statement in a child process, so the exit
  // does not end the test run.
  gr::ResetGraph();
  EXPECT_EXIT(DrawZodiacRing(180, TheWheelParams()), ::testing::ExitedWithCode(1), "");
}

// A backend that refuses graphics and does nothing else: its other calls return at once, and
// PollKey never has a key.
class NoPictures : public plat::Backend {
 public:
  void Present() override {}
  std::optional<std::uint16_t> PollKey() override { return std::nullopt; }
  void WaitForInput(int) override {}
  void Pause(int) override {}
  void Tone(int, int) override {}
  bool CanShowGraphics() const override { return false; }
  void Shutdown() override {}
  std::string Name() const override { return "no pictures"; }
};

std::vector<std::string>& Shown() {
  static std::vector<std::string> lines;
  return lines;
}

// The backend and the notice handler are installed inside the child process, so later tests do not
// see them. The handler prints the notice to stderr, the stream that EXPECT_EXIT matches against.
TEST_F(WheelDeathTest, GraphicsThatCannotStartAreReportedAndTheProgramEnds) {
  EXPECT_EXIT(
      {
        plat::InstallBackend(std::make_unique<NoPictures>());
        SetNoticeHandler([](std::string_view, const std::vector<std::string>& lines) {
          Shown() = lines;
          // The lines arrive in code page 866 and are converted so that they can match the UTF-8
          // pattern. The bar between them is escaped there because it would otherwise mean a
          // choice.
          std::fprintf(stderr, "%s|%s", cp866::ToUtf8(lines.at(0)).c_str(),
                       cp866::ToUtf8(lines.at(1)).c_str());
        });
        InitGraphics(program_.settings.VgaScreen);
      },
      ::testing::ExitedWithCode(0), "Не могу инициировать графический режим !\\|Проверте наличие файла EgaVga.bgi");
}

}  // namespace
}  // namespace nv
