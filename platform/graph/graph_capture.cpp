// The off-screen page of a picture and the shapes the driver keeps while it records.
#include "platform/graph/graph_capture.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/graph/graph_state.h"

namespace nv::plat::gr {

// Redirects the driver to a private page and turns its drawing calls into a list of shapes. The
// constructor puts the current driver state and display mode aside and installs a fresh state,
// Record points that state at the picture kept here, and the destructor puts back what was saved.
// The Record functions below are called by the drawing routines and add a shape only while a
// recording runs. Page and picture are reached through raw pointers, so they must stay at one
// address until the capture ends.
struct PictureCapture::Saved {
  GraphState state;
  DisplayMode mode = DisplayMode::Text;
  Framebuffer page;
  VectorPicture picture;
};

PictureCapture::PictureCapture(bool vga) : saved_(std::make_unique<Saved>()) {
  saved_->state = State();
  saved_->mode = CurrentMode();
  saved_->page.Resize(640, vga ? 480 : 350);
  saved_->picture.width = saved_->page.width;
  saved_->picture.height = saved_->page.height;
  saved_->picture.pixelAspect = saved_->page.pixelAspect;
  SetActivePage(&saved_->page);
  GraphState fresh;
  fresh.initialised = true;
  fresh.vga = vga;
  fresh.lastError = grOk;
  // Replaces the state only after it was copied above; Record has to be called before shapes are
  // kept.
  State() = fresh;
}

PictureCapture::~PictureCapture() {
  SetActivePage(nullptr);
  // Also puts back the earlier recording pointer, so that the driver no longer refers to the
  // picture freed with saved_.
  State() = saved_->state;
  SetDisplayMode(saved_->mode);
}

void PictureCapture::Record() { State().recording = &saved_->picture; }

VectorPicture PictureCapture::TakePicture() {
  VectorPicture taken = std::move(saved_->picture);
  // Refilled in place, because the driver's recording pointer still refers to this object; size
  // and aspect are copied back, as a new picture lacks them.
  saved_->picture = VectorPicture{};
  saved_->picture.width = taken.width;
  saved_->picture.height = taken.height;
  saved_->picture.pixelAspect = taken.pixelAspect;
  return taken;
}

const Framebuffer& PictureCapture::Page() const { return saved_->page; }

namespace {
// Callers check Recording() first, since the pointer is used unchecked here. Colours are cut to
// four bits, so 17 is kept as 1.
void Keep(VectorShape shape) {
  shape.colour = static_cast<std::uint8_t>(shape.colour & 15);
  State().recording->shapes.push_back(std::move(shape));
}
}  // namespace

void RecordLine(int x1, int y1, int x2, int y2) {
  if (!Recording()) return;
  VectorShape s;
  s.kind = VectorShape::Kind::Line;
  s.colour = static_cast<std::uint8_t>(State().colour);
  s.line = {x1, y1, x2, y2, State().linePattern};
  Keep(std::move(s));
}

void RecordEllipse(int x, int y, int xRadius, int yRadius) {
  if (!Recording()) return;
  VectorShape s;
  s.kind = VectorShape::Kind::Ellipse;
  s.colour = static_cast<std::uint8_t>(State().colour);
  s.ellipse = {x, y, xRadius, yRadius};
  Keep(std::move(s));
}

void RecordFill(std::vector<PixelRun> runs, int colour, const FillPattern& pattern) {
  if (!Recording() || runs.empty()) return;
  VectorShape s;
  s.kind = VectorShape::Kind::Area;
  s.colour = static_cast<std::uint8_t>(colour);
  s.area.runs = std::move(runs);
  std::copy(pattern.begin(), pattern.end(), s.area.pattern);
  Keep(std::move(s));
}

void RecordImage(int x, int y, const Image& image, int op) {
  if (!Recording()) return;
  std::map<std::uint8_t, std::vector<PixelRun>> byColour;
  for (int iy = 0; iy < image.height; ++iy)
    for (int ix = 0; ix < image.width;) {
      const std::uint8_t c = image.pixels[static_cast<std::size_t>(iy * image.width + ix)];
      // Extends the run while the colour repeats: a row 0, 4, 4, 7 put at x = 10 gives colour 4
      // the run 11..12 and colour 7 the run 13..13.
      int end = ix;
      while (end + 1 < image.width && image.pixels[static_cast<std::size_t>(iy * image.width + end + 1)] == c) ++end;
      if (c != 0) byColour[c].push_back({y + iy, x + ix, x + end});
      ix = end + 1;
    }
  std::vector<VectorShape>& shapes = State().recording->shapes;
  for (auto& [colour, runs] : byColour) {
    VectorShape s;
    s.kind = VectorShape::Kind::Area;
    s.colour = colour;
    s.area.runs = std::move(runs);
    s.area.glyph = true;
    s.area.symbol = image.symbol;
    if (op == XorPut) {  // drawn again exclusive-or: the earlier one is erased
      // Searches from the newest shape back, so the latest matching glyph is the one removed.
      auto same = std::find_if(shapes.rbegin(), shapes.rend(), [&](const VectorShape& o) {
        if (o.kind != VectorShape::Kind::Area || !o.area.glyph || o.colour != s.colour || o.area.symbol != s.area.symbol ||
            o.area.runs.size() != s.area.runs.size())
          return false;
        return std::equal(o.area.runs.begin(), o.area.runs.end(), s.area.runs.begin(), [](const PixelRun& a, const PixelRun& b) {
          return a.y == b.y && a.left == b.left && a.right == b.right;
        });
      });
      if (same != shapes.rend()) {
        // The base of a reverse iterator lies one element further on: for a match at index 2,
        // same.base() is index 3 and next(same).base() is index 2.
        shapes.erase(std::next(same).base());
        continue;
      }
    }
    Keep(std::move(s));
  }
}

void RecordText(int x, int y, std::u32string text) {
  if (!Recording()) return;
  VectorShape s;
  s.kind = VectorShape::Kind::Text;
  s.colour = static_cast<std::uint8_t>(State().colour);
  s.text = {x, y, State().textSize, std::move(text)};
  Keep(std::move(s));
}

}  // namespace nv::plat::gr
