// The file picker of the directory kit: the files of a directory that match a mask such as
// "*.dd*" (letter case ignored, as DOS compared names) and its subdirectories, in a pick list
// of several columns. Enter on a directory opens it, Enter on a file chooses it, Esc gives up.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/palette.h"

namespace nv::plat {

struct FilePickerLayout {
  int x1 = 20, y1 = 8, y2 = 23;  // the window starts at column x1; its width follows the columns
  int columns = 4;
  int columnWidth = 14;          // a name and its blank
  // The kit's colour order: window, frame, title, bar, directory, directory under the bar.
  // The bar has one colour on files and directories alike; directories have their own.
  std::array<std::uint8_t, 6> colours{palette::kBlackOnGrey, palette::kBlackOnGrey, palette::kWhiteOnGrey,
                                      palette::kWhiteOnBlack, palette::kBlueOnGrey, palette::kWhiteOnBlack};
};

// Whether a file name matches a DOS mask: "*" any run of characters, "?" any one character,
// letter case ignored (Latin and Cyrillic); "*.*" matches every name, with or without a dot.
bool MaskMatches(std::string_view mask, std::string_view name);

// One entry of the listing, as shown (CP866).
struct PickerEntry {
  std::string name;  // directories end in "/"
  bool directory = false;
  std::filesystem::path path;
};
// The listing of a directory: ".." (when there is a parent), the subdirectories, then the
// regular files that match the mask; names sorted without regard to case; hidden names left out.
std::vector<PickerEntry> ListForPicker(const std::filesystem::path& dir, std::string_view mask);

// Runs the picker from startDir (the current directory when empty); the chosen file's path,
// or nothing on Esc. The screen under the window is saved and restored.
std::optional<std::filesystem::path> PickFile(std::string_view mask, const FilePickerLayout& layout = {},
                                              const std::filesystem::path& startDir = {});

}  // namespace nv::plat
