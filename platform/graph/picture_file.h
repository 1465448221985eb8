// Picture files of a drawing: PNG at a chosen width, SVG and PDF as vector pictures (lines,
// circles and fills as paths and areas, glyphs as sharp shapes, texts as text), made by the
// picture module on cairo. A program without the module still runs; writing a picture then
// says that the module is missing.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/graph/vector_picture.h"

namespace nv::plat {

enum class PictureFormat { Png = 0, Svg = 1, Pdf = 2 };

// The format a file name asks for by its extension (.png, .svg, .pdf, any case); nothing for
// another one.
std::optional<PictureFormat> PictureFormatOf(const std::filesystem::path& file);
std::string_view PictureExtension(PictureFormat format);  // ".png"

inline constexpr int kMinPictureWidth = 64, kMaxPictureWidth = 8192;

// The picture `width` pixels wide (points for SVG and PDF) and as high as the screen shows it
// (a 4:3 screen for 640×350 and 640×480); ok with the file's bytes, or why they cannot be made.
struct PictureBytes {
  bool ok = false;
  std::string bytes;
  std::string error;
};
PictureBytes RenderPicture(const VectorPicture& picture, PictureFormat format, int width);
// The height of the file for a width.
int PictureHeight(const VectorPicture& picture, int width);

// Renders and saves the file through the program's one save helper; the error is empty when
// the file was written.
std::string WritePictureFile(const VectorPicture& picture, const std::filesystem::path& file, PictureFormat format,
                             int width);

}  // namespace nv::plat
