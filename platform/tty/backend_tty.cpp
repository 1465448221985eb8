// The terminal front end: the text screen on any xterm-compatible UTF-8 terminal (only the
// changed cells are sent), the keys decoded from its escape sequences, the graphics screen as
// a picture (kitty graphics, iTerm2 inline images or sixel, whichever the terminal has), as
// terminal text with Braille lines, or in half blocks; the bell for tones.
#include <poll.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/graph/framebuffer.h"
#include "platform/headless/screen_dump.h"
#include "platform/text_screen.h"
#include "platform/tty/tty_keys.h"
#include "platform/tty/tty_paint.h"
#include "platform/tty/tty_picture.h"
#include "platform/tty/tty_terminal.h"
#include "platform/tty/tty_text_picture.h"

namespace nv::plat {

namespace {

std::int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

enum class PictureKind { Text, Blocks, Sixel, Kitty, Iterm };

// The names NUVESTRA_GRAPHICS takes.
struct PictureName {
  const char* name;
  PictureKind kind;
};
constexpr PictureName kPictureNames[] = {{"text", PictureKind::Text},
                                         {"blocks", PictureKind::Blocks},
                                         {"sixel", PictureKind::Sixel},
                                         {"kitty", PictureKind::Kitty},
                                         {"iterm2", PictureKind::Iterm}};
// The kitty graphics query (a one-pixel picture that is only checked) and its answer.
constexpr const char* kKittyQuery = "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\";
constexpr const char* kKittyAnswer = "_Gi=31;OK";

// The smallest terminal the 80×25 screen fits in.
constexpr int kMinCols = kCols, kMinRows = kRows;
// How long the start waits for the terminal to answer the device-attributes query.
// Every terminal answers it, so the wait ends at once; only a terminal that does not makes
// the start wait this long (over a slow link the answer may take a good part of a second).
constexpr int kProbeMs = 1000;
// Bells closer together than this are one bell.
constexpr std::int64_t kBellGapMs = 150;
// The pixel size of a cell when the terminal does not tell.
constexpr int kDefaultCellW = 10, kDefaultCellH = 20;

class TerminalBackend : public Backend {
 public:
  TerminalBackend(PictureKind kind, ColourMode colours)
      : kind_(kind), textPainter_(colours), blockPainter_(colours) {
    size_ = tty::QuerySize();
  }

  // Asks the terminal what it can do: kitty pictures (the kitty query), its name (XTVERSION,
  // CSI > q), the text area in pixels (CSI 14 t) and the device attributes (CSI c), whose
  // answer lists 4 when sixel graphics are there. Every terminal answers the last one, so
  // the answers to the others have come when it is there.
  void Probe(bool detect) {
    // The Linux console knows no string sequences and would print the query.
    const char* term = std::getenv("TERM");
    const bool console = term && std::string(term) == "linux";
    tty::WriteAll(std::string(console ? "" : kKittyQuery) + "\x1b[>q\x1b[14t\x1b[c");
    bool kitty = false, iterm = false;
    if (const char* program = std::getenv("TERM_PROGRAM"); program && std::string(program) == "iTerm.app") iterm = true;
    std::int64_t until = NowMs() + kProbeMs;
    bool answered = false;
    while (!answered && NowMs() < until) {
      pollfd p{STDIN_FILENO, POLLIN, 0};
      if (poll(&p, 1, static_cast<int>(until - NowMs())) <= 0) continue;
      ReadInput();
      for (const auto& r : decoder_.TakeReplies()) {
        if (r.empty()) continue;
        if (r.rfind(kKittyAnswer, 0) == 0) kitty = true;
        if (r.rfind("P>|", 0) == 0 && r.find("iTerm2") != std::string::npos) iterm = true;
        if (r.back() == 't') ReadPixelSize(r);
        if (r.front() == '?' && r.back() == 'c') {
          answered = true;
          if (detect) kind_ = kitty ? PictureKind::Kitty : iterm ? PictureKind::Iterm
                              : HasAttribute(r, 4) ? PictureKind::Sixel : PictureKind::Text;
        }
      }
    }
  }

  void Present() override {
    if (tty::TakeResize()) {
      size_ = tty::QuerySize();
      textPainter_.Invalidate();
      blockPainter_.Invalidate();
      pictureShown_ = false;
      smallShown_ = false;
    }
    if (TooSmall()) {
      ShowTooSmall();
      return;
    }
    if (smallShown_) {  // grown again: everything anew
      smallShown_ = false;
      textPainter_.Invalidate();
      blockPainter_.Invalidate();
      pictureShown_ = false;
    }
    if (CurrentMode() == DisplayMode::Graphics) {
      PresentGraphics();
      return;
    }
    if (inGraphics_) {  // back from the graphics screen: the picture is cleared by a full redraw
      inGraphics_ = false;
      if (kind_ == PictureKind::Kitty) tty::WriteAll(KittyDeleteAll());
      textPainter_.Invalidate();
    }
    // The 80×25 screen in the middle of a larger terminal.
    int top = 1 + (size_.rows - kRows) / 2, left = 1 + (size_.cols - kCols) / 2;
    tty::WriteAll(textPainter_.Paint(GridOfText(Screen()), top, left, CursorVisible(), CursorRow(), CursorCol()));
  }

  std::optional<std::uint16_t> PollKey() override {
    ReadInput();
    for (auto k : decoder_.Expire(NowMs())) keys_.push_back(k);
    // While the terminal is too small the user cannot see what a key would do: the keys
    // typed then are dropped (Ctrl-C is a signal and still ends the program).
    if (TooSmall()) keys_.clear();
    if (keys_.empty()) return std::nullopt;
    auto k = keys_.front();
    keys_.pop_front();
    return k;
  }

  void WaitForInput(int ms) override {
    if (!keys_.empty()) return;
    int timeout = ms;
    if (decoder_.Pending()) {
      auto left = decoder_.Deadline() - NowMs();
      timeout = static_cast<int>(std::max<std::int64_t>(0, std::min<std::int64_t>(timeout, left)));
    }
    pollfd p{STDIN_FILENO, POLLIN, 0};
    poll(&p, 1, timeout);  // a signal (resize) ends the wait early, as it should
  }

  void Pause(int ms) override {
    std::int64_t until = NowMs() + ms;
    for (std::int64_t left = ms; left > 0; left = until - NowMs()) {
      timespec t{static_cast<time_t>(left / 1000), static_cast<long>(left % 1000) * 1000000L};
      nanosleep(&t, nullptr);
    }
  }

  // A terminal has no tone generator: the bell rings once for a burst of tones, and the
  // program waits as long as the tone would have sounded.
  void Tone(int, int ms) override {
    std::int64_t now = NowMs();
    if (now - lastBell_ >= kBellGapMs) tty::WriteAll("\a");
    lastBell_ = now;
    if (ms > 0) Pause(ms);
  }

  bool CanShowGraphics() const override { return true; }
  void Shutdown() override { tty::LeaveProgramMode(); }
  std::string Name() const override { return "tty"; }

 private:
  void ReadInput() {
    char buf[512];
    for (;;) {
      pollfd p{STDIN_FILENO, POLLIN, 0};
      if (poll(&p, 1, 0) <= 0) return;
      ssize_t n = read(STDIN_FILENO, buf, sizeof buf);
      if (n > 0) {
        for (auto k : decoder_.Feed(std::string_view(buf, static_cast<std::size_t>(n)), NowMs())) keys_.push_back(k);
        continue;
      }
      if (n == 0 || (p.revents & (POLLHUP | POLLERR))) {
        // The terminal went away (its window was closed): end as a hang-up does.
        ExitProgram(128 + SIGHUP);
      }
      return;
    }
  }

  static bool HasAttribute(const std::string& reply, int attr) {
    // "?62;4;6c": the attributes after the class, separated by ';'.
    std::string want = std::to_string(attr);
    std::size_t start = 1;
    while (start < reply.size()) {
      std::size_t end = reply.find_first_of(";c", start);
      if (end == std::string::npos) break;
      if (reply.substr(start, end - start) == want) return true;
      start = end + 1;
    }
    return false;
  }

  void ReadPixelSize(const std::string& reply) {
    // "4;HEIGHT;WIDTHt": the text area in pixels.
    int kindNo = 0, h = 0, w = 0;
    if (std::sscanf(reply.c_str(), "%d;%d;%dt", &kindNo, &h, &w) == 3 && kindNo == 4 && h > 0 && w > 0) {
      reportedXPixels_ = w;
      reportedYPixels_ = h;
    }
  }

  bool TooSmall() const { return size_.cols < kMinCols || size_.rows < kMinRows; }

  void ShowTooSmall() {
    if (smallShown_ && shownSmall_.cols == size_.cols && shownSmall_.rows == size_.rows) return;
    smallShown_ = true;
    shownSmall_ = size_;
    inGraphics_ = CurrentMode() == DisplayMode::Graphics;
    char ru[160], en[160];
    std::snprintf(ru, sizeof ru, "Окно терминала %d×%d; NUVESTRA нужно не меньше 80×25", size_.cols, size_.rows);
    std::snprintf(en, sizeof en, "The terminal is %d×%d; NUVESTRA needs at least 80×25", size_.cols, size_.rows);
    std::string out = "\x1b[0m\x1b[?25l\x1b[2J";
    const char* lines[] = {ru, en, "Клавиши до тех пор не действуют; Ctrl-C завершает",
                           "Keys typed until then are ignored; Ctrl-C ends"};
    int row = std::max(1, size_.rows / 2);
    for (const char* line : lines) {
      if (row > size_.rows) break;
      // Cut at the terminal's width (counting characters, not UTF-8 bytes).
      std::string cut;
      int chars = 0;
      for (const char* p = line; *p && chars < size_.cols; ++p) {
        cut += *p;
        if ((static_cast<unsigned char>(p[1]) & 0xC0) != 0x80) ++chars;
      }
      int col = std::max(1, 1 + (size_.cols - chars) / 2);
      out += "\x1b[" + std::to_string(row) + ";" + std::to_string(col) + "H" + cut;
      ++row;
    }
    tty::WriteAll(out);
    textPainter_.Invalidate();
    blockPainter_.Invalidate();
    pictureShown_ = false;
  }

  void PresentGraphics() {
    const Framebuffer& fb = Graphics();
    bool changed = !pictureShown_ || !inGraphics_ || fb.width != shownWidth_ || fb.height != shownHeight_ ||
                   fb.pixels != shownPixels_;
    if (!changed) return;
    if (!inGraphics_) {
      inGraphics_ = true;
      blockPainter_.Invalidate();
      pictureShown_ = false;
    }
    switch (kind_) {
      case PictureKind::Sixel: PresentSixel(fb); break;
      case PictureKind::Blocks: PresentBlocks(fb); break;
      case PictureKind::Text: PresentText(fb); break;
      case PictureKind::Kitty:
      case PictureKind::Iterm: PresentPng(fb); break;
    }
    pictureShown_ = true;
    shownPixels_ = fb.pixels;
    shownWidth_ = fb.width;
    shownHeight_ = fb.height;
  }

  void PresentSixel(const Framebuffer& fb) {
    int xPixels = size_.xPixels ? size_.xPixels : reportedXPixels_;
    int yPixels = size_.yPixels ? size_.yPixels : reportedYPixels_;
    int cellW = xPixels ? xPixels / size_.cols : kDefaultCellW;
    int cellH = yPixels ? yPixels / size_.rows : kDefaultCellH;
    if (cellW <= 0) cellW = kDefaultCellW;
    if (cellH <= 0) cellH = kDefaultCellH;
    // All rows but the last (a picture that reaches the bottom would scroll the screen), in
    // whole six-pixel bands.
    Size room{size_.cols * cellW, (size_.rows - 1) * cellH};
    Size s = FitPicture(fb, room, 1.0);
    s.height -= s.height % 6;
    int left = 1 + (room.width - s.width) / 2 / cellW;
    int top = 1 + (room.height - s.height) / 2 / cellH;
    IndexedImage image = Resample(fb, s.width, s.height);
    std::string out;
    // A patch must land on the pixels it was cut from: only when the terminal told its size in
    // pixels (which may include a border of a few pixels: the division drops it).
    bool cellKnown = xPixels > 0 && yPixels > 0;
    if (pictureShown_ && cellKnown && image.width == sixelShown_.width && image.height == sixelShown_.height) {
      // Only the cells that changed (a window opened on the chart, a page turned).
      PixelSpan span = ChangedArea(sixelShown_, image, cellW, cellH);
      if (!span.empty()) {
        out += "\x1b[" + std::to_string(top + span.y0 / cellH) + ";" + std::to_string(left + span.x0 / cellW) + "H";
        out += SixelImage(ImagePart(image, span));
      }
    } else {
      out += "\x1b[0m\x1b[?25l\x1b[2J";
      out += "\x1b[" + std::to_string(top) + ";" + std::to_string(left) + "H";
      out += SixelImage(image);
    }
    sixelShown_ = std::move(image);
    tty::WriteAll(out);
  }

  // A cell's width over its height: about half unless the terminal says otherwise.
  double CellAspect() const {
    int xPixels = size_.xPixels ? size_.xPixels : reportedXPixels_;
    int yPixels = size_.yPixels ? size_.yPixels : reportedYPixels_;
    return (xPixels && yPixels) ? (static_cast<double>(xPixels) / size_.cols) / (static_cast<double>(yPixels) / size_.rows)
                                : 0.5;
  }

  // The screen's text as text and its lines in Braille, on the 80×25 cells of the text screen.
  void PresentText(const Framebuffer& fb) {
    int top = 1 + (size_.rows - kRows) / 2, left = 1 + (size_.cols - kCols) / 2;
    tty::WriteAll(blockPainter_.Paint(TextPicture(fb, kCols, kRows), top, left));
  }

  // The whole picture as a PNG, in the largest part of the terminal (all rows but the last)
  // that keeps its shape.
  void PresentPng(const Framebuffer& fb) {
    const int roomRows = size_.rows - 1;
    Size cells = FitPicture(fb, {size_.cols, roomRows}, CellAspect());
    int top = 1 + (roomRows - cells.height) / 2, left = 1 + (size_.cols - cells.width) / 2;
    std::string out = "\x1b[0m\x1b[?25l";
    if (!pictureShown_) out += "\x1b[2J";
    out += "\x1b[" + std::to_string(top) + ";" + std::to_string(left) + "H";
    const std::string png = PngBytes(fb);
    if (kind_ == PictureKind::Kitty)
      out += KittyDeleteAll() + KittyImage(png, cells.width, cells.height);
    else
      out += ItermImage(png, cells.width, cells.height);
    tty::WriteAll(out);
  }

  void PresentBlocks(const Framebuffer& fb) {
    TermGrid g = BlockPicture(fb, size_.cols, size_.rows, CellAspect());
    int top = 1 + (size_.rows - g.height) / 2, left = 1 + (size_.cols - g.width) / 2;
    std::string out = blockPainter_.Paint(g, top, left);
    tty::WriteAll(out);
  }

  PictureKind kind_;
  tty::TermSize size_;
  int reportedXPixels_ = 0, reportedYPixels_ = 0;
  TtyKeyDecoder decoder_;
  std::deque<std::uint16_t> keys_;
  TtyPainter textPainter_, blockPainter_;
  bool smallShown_ = false;
  tty::TermSize shownSmall_;
  bool inGraphics_ = false, pictureShown_ = false;
  std::vector<std::uint8_t> shownPixels_;
  int shownWidth_ = 0, shownHeight_ = 0;
  IndexedImage sixelShown_;
  std::int64_t lastBell_ = -kBellGapMs;
};

}  // namespace

std::unique_ptr<Backend> CreateTerminalBackend(const FrontEndOptions&, std::string& error) {
  // NUVESTRA_GRAPHICS=text|blocks|sixel|kitty|iterm2 chooses how the graphics screen is
  // shown; without it, the picture protocol the terminal answers for (kitty, iTerm2, sixel)
  // and terminal text otherwise.
  PictureKind kind = PictureKind::Text;
  bool detect = true;
  if (const char* g = std::getenv("NUVESTRA_GRAPHICS"); g && *g) {
    std::string v = g;
    const PictureName* found = nullptr;
    for (const auto& p : kPictureNames)
      if (v == p.name) found = &p;
    if (!found) {
      error = "NUVESTRA_GRAPHICS takes text, blocks, sixel, kitty or iterm2, not \"" + v + "\"";
      return nullptr;
    }
    kind = found->kind;
    detect = false;
  }
  // NUVESTRA_COLORS=rgb sends the exact EGA colours as 24-bit colour; the default is the
  // terminal's own 16 colours, which every terminal has.
  ColourMode colours = ColourMode::Sixteen;
  if (const char* c = std::getenv("NUVESTRA_COLORS"); c && *c) {
    std::string v = c;
    if (v == "rgb") colours = ColourMode::Rgb;
    else if (v != "16") {
      error = "NUVESTRA_COLORS takes 16 or rgb, not \"" + v + "\"";
      return nullptr;
    }
  }
  if (!tty::EnterProgramMode(STDIN_FILENO, STDOUT_FILENO, error)) return nullptr;
  auto b = std::make_unique<TerminalBackend>(kind, colours);
  b->Probe(detect);
  return b;
}

}  // namespace nv::plat
