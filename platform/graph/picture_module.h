// The one function the picture module (nv_picture.so, built on cairo) exports, and its file
// name. The module is loaded the first time a picture file is written.
#pragma once

#include <string>

#include "platform/graph/vector_picture.h"

namespace nv::plat {

inline constexpr const char* kPictureModuleName = "nv_picture.so";
inline constexpr const char* kPictureRenderName = "NvRenderPicture";
// Renders the picture as format 0 PNG, 1 SVG, 2 PDF, `width` pixels (or points) wide and as
// high as the screen shows it, into *bytes; false with the reason in *error.
using PictureRenderer = bool (*)(const VectorPicture* picture, int format, int width, std::string* bytes,
                                 std::string* error);

}  // namespace nv::plat
