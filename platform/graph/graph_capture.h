// Drawing a picture off the screen: while a PictureCapture lives, the graphics driver draws on
// a page of its own (the screen's pixels stay as they are) and, once Record is called, keeps
// every shape it draws as a VectorPicture, so that the same drawing routines that paint the
// screen also make picture files. The driver's drawing state (colour, styles, write mode) is
// fresh on the page and comes back as it was when the capture ends.
#pragma once

#include <memory>

#include "platform/graph/framebuffer.h"
#include "platform/graph/vector_picture.h"

namespace nv::plat::gr {

class PictureCapture {
 public:
  // A cleared page of the EGA (640×350) or, with vga, the VGA (640×480) screen, the driver
  // started on it whether or not the front end shows graphics.
  explicit PictureCapture(bool vga);
  PictureCapture(const PictureCapture&) = delete;
  PictureCapture& operator=(const PictureCapture&) = delete;
  ~PictureCapture();

  // From now on the shapes drawn are kept (what was drawn before, such as captured glyphs, is not).
  void Record();
  // The shapes kept so far; the capture goes on recording into an empty picture.
  VectorPicture TakePicture();
  // The page's pixels as drawn so far.
  const Framebuffer& Page() const;

 private:
  struct Saved;
  std::unique_ptr<Saved> saved_;
};

}  // namespace nv::plat::gr
