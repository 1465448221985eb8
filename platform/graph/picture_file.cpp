// Picture files: the format of a file name, loading the picture module, the save.
#include "platform/graph/picture_file.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/files/file_save.h"
#include "platform/graph/picture_module.h"
#include "platform/module_file.h"

namespace nv::plat {

// Turns a VectorPicture into PNG, SVG or PDF bytes with a renderer loaded from a module at run
// time, and saves them. WritePictureFile goes through RenderPicture, which checks the width before
// it asks LoadRenderer for the function, and saves only when rendering succeeded. Errors travel
// back as text, and an empty string from WritePictureFile means success.
std::optional<PictureFormat> PictureFormatOf(const std::filesystem::path& file) {
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (ext == ".png") return PictureFormat::Png;
  if (ext == ".svg") return PictureFormat::Svg;
  if (ext == ".pdf") return PictureFormat::Pdf;
  return std::nullopt;
}

std::string_view PictureExtension(PictureFormat format) {
  switch (format) {
    case PictureFormat::Svg: return ".svg";
    case PictureFormat::Pdf: return ".pdf";
    default: return ".png";
  }
}

// With square pixels (pixelAspect 1), a 640 by 480 picture at width 1280 comes out 960 high.
// NvRenderPicture computes its height by the same formula, so the two must change together.
int PictureHeight(const VectorPicture& picture, int width) {
  // The screen's pixels are pixelAspect as wide as high: its shown height in widths.
  const double shown = picture.height / (picture.width * picture.pixelAspect);
  return std::max(1, static_cast<int>(std::lround(width * shown)));
}

namespace {
PictureRenderer LoadRenderer(std::string& error) {
  // Both statics are set up on the first call, so a failed load is not tried again and later calls
  // report the same reason.
  static std::string failure;
  static const PictureRenderer renderer =
      reinterpret_cast<PictureRenderer>(OpenModuleSymbol(kPictureModuleName, kPictureRenderName, failure));
  if (!renderer) error = "cannot load the picture module (" + failure + ")";
  return renderer;
}
}  // namespace

PictureBytes RenderPicture(const VectorPicture& picture, PictureFormat format, int width) {
  PictureBytes out;
  if (width < kMinPictureWidth || width > kMaxPictureWidth) {
    out.error = "the width of a picture is " + std::to_string(kMinPictureWidth) + ".." + std::to_string(kMaxPictureWidth) +
                " pixels";
    return out;
  }
  PictureRenderer render = LoadRenderer(out.error);
  if (!render) return out;
  // NvRenderPicture switches on this number, 0 for PNG, 1 for SVG and 2 for PDF.
  out.ok = render(&picture, static_cast<int>(format), width, &out.bytes, &out.error);
  // A renderer that fails midway may already have appended output, so the partial bytes are
  // dropped.
  if (!out.ok) out.bytes.clear();
  return out;
}

std::string WritePictureFile(const VectorPicture& picture, const std::filesystem::path& file, PictureFormat format,
                             int width) {
  const PictureBytes made = RenderPicture(picture, format, width);
  if (!made.ok) return made.error;
  const FileWriteResult saved = SaveFile(file, made.bytes);
  return saved.ok ? std::string() : saved.reason;
}

}  // namespace nv::plat
