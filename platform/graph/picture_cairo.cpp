// The picture module (nv_picture.so): a VectorPicture drawn with cairo onto a PNG, SVG or PDF
// surface. The screen's pixel grid is the user space, scaled to the file's size; a shape at
// pixel (x, y) covers the square (x, y)..(x + 1, y + 1), so a line runs through the pixels'
// middles and a fill covers its pixels whole. Texts are set in DejaVu Sans Mono, each character
// in its 8-pixel cell.
#include <cairo-pdf.h>
#include <png.h>
#include <zlib.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/files/cp866.h"
#include "platform/graph/picture_module.h"
#include "platform/graph/vector_picture.h"

namespace nv::plat {

namespace {

// The 16 colours of the screen as 0xRRGGBB.
constexpr std::array<std::uint32_t, 16> kPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
constexpr const char* kTextFont = "DejaVu Sans Mono";
// DejaVu Sans Mono: the advance of a character and the height of a capital, in ems.
constexpr double kFontAdvance = 0.6021, kFontCapHeight = 0.729;
// The cell font: 8 pixels a character, capitals 7 pixels high on the cell's row 7.
constexpr double kCellWidth = 8, kCellCapHeight = 7, kCellBaseline = 7;

void SetColour(cairo_t* cr, std::uint8_t colour) {
  const std::uint32_t rgb = kPalette[colour & 15];
  cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}

// A line style's 16-pixel pattern as cairo dashes along a line whose pixel steps are `step`
// long: on and off lengths in turn, starting with an on length (0 when bit 15 is clear).
std::vector<double> Dashes(std::uint16_t pattern, double step) {
  std::vector<double> dashes;
  bool on = true;
  int run = 0;
  for (int bit = 15; bit >= 0; --bit) {
    const bool set = (pattern >> bit) & 1u;
    if (set != on) {
      dashes.push_back(run * step);
      on = set;
      run = 0;
    }
    ++run;
  }
  dashes.push_back(run * step);
  if (dashes.size() % 2 != 0) dashes.push_back(0);
  return dashes;
}

bool IsSolidLine(const VectorShape& s) {
  return s.kind == VectorShape::Kind::Line && s.line.pattern == 0xFFFF && (s.line.x1 != s.line.x2 || s.line.y1 != s.line.y2);
}

// Solid lines one after the other in one colour, such as a ring's ticks, as one path.
std::size_t DrawSolidLines(cairo_t* cr, const std::vector<VectorShape>& shapes, std::size_t first) {
  SetColour(cr, shapes[first].colour);
  cairo_new_path(cr);
  std::size_t i = first;
  for (; i < shapes.size() && IsSolidLine(shapes[i]) && shapes[i].colour == shapes[first].colour; ++i) {
    const VectorLine& l = shapes[i].line;
    cairo_move_to(cr, l.x1 + 0.5, l.y1 + 0.5);
    cairo_line_to(cr, l.x2 + 0.5, l.y2 + 0.5);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);  // both end pixels belong to the line
  cairo_stroke(cr);
  return i;
}

void DrawLine(cairo_t* cr, const VectorShape& s) {
  const VectorLine& l = s.line;
  if (l.pattern == 0) return;
  SetColour(cr, s.colour);
  const int dx = std::abs(l.x2 - l.x1), dy = std::abs(l.y2 - l.y1);
  if (dx == 0 && dy == 0) {
    if (l.pattern & 0x8000u) {
      cairo_rectangle(cr, l.x1, l.y1, 1, 1);
      cairo_fill(cr);
    }
    return;
  }
  cairo_new_path(cr);
  cairo_move_to(cr, l.x1 + 0.5, l.y1 + 0.5);
  cairo_line_to(cr, l.x2 + 0.5, l.y2 + 0.5);
  const double step = std::hypot(dx, dy) / std::max(dx, dy);  // one pixel along the line
  const std::vector<double> dashes = Dashes(l.pattern, step);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_set_dash(cr, dashes.data(), static_cast<int>(dashes.size()), -0.5 * step);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
}

void DrawEllipse(cairo_t* cr, const VectorShape& s) {
  const VectorEllipse& e = s.ellipse;
  SetColour(cr, s.colour);
  const int a = std::abs(e.xRadius), b = std::abs(e.yRadius);
  if (a == 0 || b == 0) {  // a flat ellipse is a line
    cairo_rectangle(cr, e.x - a, e.y - b, 2 * a + 1, 2 * b + 1);
    cairo_fill(cr);
    return;
  }
  cairo_save(cr);
  cairo_translate(cr, e.x + 0.5, e.y + 0.5);
  cairo_scale(cr, a, b);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_stroke(cr);
}

struct Corner {
  double x = 0, y = 0;
};

// The outlines of the pixels of the runs: closed loops through pixel corners, the area on their
// left, without the corners in the middle of a straight edge.
std::vector<std::vector<Corner>> Outlines(const std::vector<PixelRun>& runs) {
  if (runs.empty()) return {};
  int x0 = runs[0].left, x1 = runs[0].right, y0 = runs[0].y, y1 = runs[0].y;
  for (const PixelRun& r : runs) x0 = std::min(x0, r.left), x1 = std::max(x1, r.right), y0 = std::min(y0, r.y), y1 = std::max(y1, r.y);
  const int w = x1 - x0 + 3, h = y1 - y0 + 3;  // a blank border all round
  std::vector<std::uint8_t> in(static_cast<std::size_t>(w * h), 0);
  auto at = [&](int x, int y) -> std::uint8_t& { return in[static_cast<std::size_t>((y - y0 + 1) * w + (x - x0 + 1))]; };
  for (const PixelRun& r : runs)
    for (int x = r.left; x <= r.right; ++x) at(x, r.y) = 1;
  // Every boundary edge between a pixel inside and one outside, from corner to corner, keyed by
  // its starting corner (x + 1 - x0, y + 1 - y0 on a grid w + 1 wide).
  const int cw = w + 1;
  auto key = [&](int cx, int cy) { return static_cast<std::size_t>((cy - y0 + 1) * cw + (cx - x0 + 1)); };
  std::vector<std::vector<std::size_t>> next(static_cast<std::size_t>(cw * (h + 1)));
  std::size_t edges = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      if (!at(x, y)) continue;
      if (!at(x, y - 1)) next[key(x + 1, y)].push_back(key(x, y)), ++edges;          // top, leftwards
      if (!at(x - 1, y)) next[key(x, y)].push_back(key(x, y + 1)), ++edges;          // left, downwards
      if (!at(x, y + 1)) next[key(x, y + 1)].push_back(key(x + 1, y + 1)), ++edges;  // bottom, rightwards
      if (!at(x + 1, y)) next[key(x + 1, y + 1)].push_back(key(x + 1, y)), ++edges;  // right, upwards
    }
  auto corner = [&](std::size_t k) {
    return Corner{static_cast<double>(static_cast<int>(k % cw) + x0 - 1), static_cast<double>(static_cast<int>(k / cw) + y0 - 1)};
  };
  std::vector<std::vector<Corner>> loops;
  for (std::size_t start = 0; start < next.size() && edges > 0; ++start) {
    while (!next[start].empty()) {
      std::vector<Corner> loop;
      std::size_t k = start;
      do {
        const std::size_t to = next[k].back();
        next[k].pop_back();
        --edges;
        loop.push_back(corner(k));
        k = to;
      } while (k != start);
      // drop the corners that lie on a straight edge
      std::vector<Corner> kept;
      const std::size_t n = loop.size();
      for (std::size_t i = 0; i < n; ++i) {
        const Corner& a = loop[(i + n - 1) % n];
        const Corner& b = loop[i];
        const Corner& c = loop[(i + 1) % n];
        if ((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x) != 0) kept.push_back(b);
      }
      loops.push_back(std::move(kept));
    }
  }
  return loops;
}

// The points of a loop that stay within tolerance of its outline (Douglas and Peucker's method
// on the loop cut at its first point and the point farthest from it).
void Simplify(const std::vector<Corner>& p, std::size_t a, std::size_t b, double tolerance, std::vector<bool>& keep) {
  if (b <= a + 1) return;
  const double dx = p[b % p.size()].x - p[a].x, dy = p[b % p.size()].y - p[a].y, len = std::hypot(dx, dy);
  double worst = -1;
  std::size_t at = a;
  for (std::size_t i = a + 1; i < b; ++i) {
    const double d = len > 0 ? std::fabs(dy * (p[i].x - p[a].x) - dx * (p[i].y - p[a].y)) / len
                             : std::hypot(p[i].x - p[a].x, p[i].y - p[a].y);
    if (d > worst) worst = d, at = i;
  }
  if (worst <= tolerance) return;
  keep[at] = true;
  Simplify(p, a, at, tolerance, keep);
  Simplify(p, at, b, tolerance, keep);
}

// The area as a path: a glyph's pixels exactly, a fill's outline within 3/4 of a pixel.
void AreaPath(cairo_t* cr, const VectorArea& area) {
  constexpr double kFillTolerance = 0.75;
  for (const std::vector<Corner>& loop : Outlines(area.runs)) {
    if (loop.size() < 3) continue;
    std::vector<bool> keep(loop.size(), area.glyph);
    if (!area.glyph) {
      std::size_t far = 0;
      for (std::size_t i = 1; i < loop.size(); ++i)
        if (std::hypot(loop[i].x - loop[0].x, loop[i].y - loop[0].y) > std::hypot(loop[far].x - loop[0].x, loop[far].y - loop[0].y)) far = i;
      keep[0] = keep[far] = true;
      Simplify(loop, 0, far, kFillTolerance, keep);
      Simplify(loop, far, loop.size(), kFillTolerance, keep);
    }
    bool first = true;
    for (std::size_t i = 0; i < loop.size(); ++i) {
      if (!keep[i]) continue;
      if (first)
        cairo_move_to(cr, loop[i].x, loop[i].y);
      else
        cairo_line_to(cr, loop[i].x, loop[i].y);
      first = false;
    }
    cairo_close_path(cr);
  }
}

void DrawArea(cairo_t* cr, const VectorShape& s) {
  const VectorArea& a = s.area;
  const bool solid = std::all_of(std::begin(a.pattern), std::end(a.pattern), [](std::uint8_t r) { return r == 0xFF; });
  cairo_new_path(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  AreaPath(cr, a);
  if (solid) {
    SetColour(cr, s.colour);
    cairo_fill(cr);
    return;
  }
  // The 8×8 tile of the pattern: set bits in the colour, the others in colour 0.
  cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 8, 8);
  cairo_surface_flush(tile);
  unsigned char* data = cairo_image_surface_get_data(tile);
  const int stride = cairo_image_surface_get_stride(tile);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const bool set = a.pattern[y] & (0x80 >> x);
      auto* px = reinterpret_cast<std::uint32_t*>(data + y * stride) + x;
      *px = set ? kPalette[s.colour & 15] : kPalette[0];
    }
  cairo_surface_mark_dirty(tile);
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile);
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
  cairo_set_source(cr, pattern);
  cairo_fill(cr);
  cairo_pattern_destroy(pattern);
  cairo_surface_destroy(tile);
}

std::string Utf8(const std::u32string& text) {
  std::string out;
  for (char32_t c : text) cp866::AppendUtf8(out, c);
  return out;
}

void DrawText(cairo_t* cr, const VectorShape& s) {
  const VectorText& t = s.text;
  std::u32string shown = t.text;
  // trailing blanks draw nothing; a text of blanks only is left out
  while (!shown.empty() && shown.back() == U' ') shown.pop_back();
  if (shown.empty()) return;
  SetColour(cr, s.colour);
  cairo_select_font_face(cr, kTextFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_matrix_t font;
  cairo_matrix_init_scale(&font, kCellWidth * t.size / kFontAdvance, kCellCapHeight * t.size / kFontCapHeight);
  cairo_set_font_matrix(cr, &font);
  cairo_move_to(cr, t.x, t.y + kCellBaseline * t.size);
  cairo_show_text(cr, Utf8(shown).c_str());
  cairo_new_path(cr);
}

void Draw(cairo_t* cr, const VectorPicture& picture, double width, double height) {
  cairo_scale(cr, width / picture.width, height / picture.height);
  SetColour(cr, 0);
  cairo_paint(cr);
  cairo_set_line_width(cr, 1);
  for (std::size_t i = 0; i < picture.shapes.size();) {
    if (IsSolidLine(picture.shapes[i])) {
      i = DrawSolidLines(cr, picture.shapes, i);
      continue;
    }
    const VectorShape& s = picture.shapes[i++];
    switch (s.kind) {
      case VectorShape::Kind::Line: DrawLine(cr, s); break;
      case VectorShape::Kind::Ellipse: DrawEllipse(cr, s); break;
      case VectorShape::Kind::Area: DrawArea(cr, s); break;
      case VectorShape::Kind::Text: DrawText(cr, s); break;
    }
  }
}

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

void AppendPng(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// The image surface as an 8-bit RGB PNG, by libpng at zlib's fast level with the Sub filter: a
// picture of few colours and long runs packs nearly as small as at the default level, in far
// less time.
bool WritePng(cairo_surface_t* surface, std::string& bytes, std::string& error) {
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, &info);
    error = "out of memory";
    return false;
  }
  std::vector<png_byte> row(static_cast<std::size_t>(3 * width));
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    error = "the PNG could not be made";
    return false;
  }
  png_set_write_fn(png, &bytes, AppendPng, nullptr);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, Z_BEST_SPEED);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    const auto* px = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < width; ++x) {  // CAIRO_FORMAT_RGB24: 0x00RRGGBB in a native word
      row[static_cast<std::size_t>(3 * x)] = static_cast<png_byte>(px[x] >> 16);
      row[static_cast<std::size_t>(3 * x + 1)] = static_cast<png_byte>(px[x] >> 8);
      row[static_cast<std::size_t>(3 * x + 2)] = static_cast<png_byte>(px[x]);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

// When the program ends the module gives back what cairo and fontconfig keep for the whole
// run (the font caches and patterns), so that a leak check at the end finds nothing.
__attribute__((destructor)) void ReleaseLibraryCaches() {
  cairo_debug_reset_static_data();
  FcFini();
}

}  // namespace

}  // namespace nv::plat

extern "C" __attribute__((visibility("default"))) bool NvRenderPicture(const nv::plat::VectorPicture* picture, int format,
                                                                      int width, std::string* bytes, std::string* error) {
  using namespace nv::plat;
  const double shown = picture->height / (picture->width * picture->pixelAspect);
  const int height = std::max(1, static_cast<int>(std::lround(width * shown)));
  bytes->clear();
  cairo_surface_t* surface = nullptr;
  switch (format) {
    case 0: surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height); break;
    case 1:
      surface = cairo_svg_surface_create_for_stream(Append, bytes, width, height);
      cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
      break;
    case 2: surface = cairo_pdf_surface_create_for_stream(Append, bytes, width, height); break;
    default: *error = "unknown picture format"; return false;
  }
  cairo_t* cr = cairo_create(surface);
  Draw(cr, *picture, width, height);
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  if (status == CAIRO_STATUS_SUCCESS && format == 0 && !WritePng(surface, *bytes, *error)) {
    cairo_surface_destroy(surface);
    return false;
  }
  cairo_surface_finish(surface);
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    *error = cairo_status_to_string(status);
    return false;
  }
  return true;
}
