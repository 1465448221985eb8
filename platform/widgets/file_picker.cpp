// The file picker: DOS masks, the directory listing and the pick list that walks directories.
#include "platform/widgets/file_picker.h"

#include <algorithm>
#include <system_error>

#include "platform/files/cp866.h"
#include "platform/keys.h"
#include "platform/text_screen.h"
#include "platform/widgets/pick_list.h"

namespace nv::plat {

namespace {

// Shows a directory as a pick list and follows the user through folders until a file is chosen or
// Esc is pressed. PickFile keeps the current directory and on each pass asks ListForPicker for
// fresh entries, hands them to RunPickList and acts on the entry under the bar. Names are turned
// into CP866 before they are matched, sorted or shown, so one byte is one character for "?" and
// for the column widths. The entry keeps its original path beside the shown name, and that path is
// what gets opened or returned.
bool SameLetter(unsigned char a, unsigned char b) { return cp866::ToUpper(a) == cp866::ToUpper(b); }

// Matches mask[mi..] against name[ni..] with "*" and "?".
bool Match(std::string_view mask, std::string_view name) {
  std::size_t mi = 0, ni = 0, starMask = std::string_view::npos, starName = 0;
  while (ni < name.size()) {
    if (mi < mask.size() && mask[mi] == '*') {
      starMask = mi++;
      starName = ni;
    } else if (mi < mask.size() &&
               (mask[mi] == '?' || SameLetter(static_cast<unsigned char>(mask[mi]),
                                              static_cast<unsigned char>(name[ni])))) {
      ++mi, ++ni;
    } else if (starMask != std::string_view::npos) {
      // A mismatch goes back to the latest star and lets it swallow one more character. With
      // "*.dd" and "a.b.dd" the first dot matches, "b" fails against "d", and the star grows until
      // the second dot fits.
      mi = starMask + 1;
      ni = ++starName;
    } else {
      return false;
    }
  }
  while (mi < mask.size() && mask[mi] == '*') ++mi;
  // Stars left at the end stand for an empty run; anything else left means the name was too short.
  return mi == mask.size();
}

std::string UpperCase(std::string s) {
  for (auto& c : s) c = static_cast<char>(cp866::ToUpper(static_cast<std::uint8_t>(c)));
  return s;
}

std::string Shown(const std::filesystem::path& p) { return cp866::FromUtf8(p.filename().string()); }

}  // namespace

bool MaskMatches(std::string_view mask, std::string_view name) {
  // Match would demand a real dot for "*.*", so a name such as README passes only through this
  // shortcut.
  if (mask == "*.*" || mask == "*") return true;
  return Match(mask, name);
}

std::vector<PickerEntry> ListForPicker(const std::filesystem::path& dir, std::string_view mask) {
  namespace fs = std::filesystem;
  std::vector<PickerEntry> dirs, files;
  std::error_code ec;
  // An error on opening or advancing ends the loop quietly, and the entries gathered so far are
  // still returned.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = Shown(it->path());
    if (name.empty() || name[0] == '.') continue;
    // A separate error code, because a failed type query must drop this entry alone and not stop
    // the loop through ec.
    std::error_code typeError;
    if (it->is_directory(typeError)) {
      dirs.push_back({name + "/", true, it->path()});
    } else if (it->is_regular_file(typeError) && MaskMatches(mask, name)) {
      files.push_back({name, false, it->path()});
    }
  }
  auto byName = [](const PickerEntry& a, const PickerEntry& b) {
    return UpperCase(a.name) < UpperCase(b.name);
  };
  std::sort(dirs.begin(), dirs.end(), byName);
  std::sort(files.begin(), files.end(), byName);
  std::vector<PickerEntry> all;
  // The root is its own parent, so the second test keeps "../" out of its listing.
  if (dir.has_parent_path() && dir.parent_path() != dir) all.push_back({"../", true, dir.parent_path()});
  all.insert(all.end(), dirs.begin(), dirs.end());
  all.insert(all.end(), files.begin(), files.end());
  return all;
}

std::optional<std::filesystem::path> PickFile(std::string_view mask, const FilePickerLayout& layout,
                                              const std::filesystem::path& startDir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // The path is made absolute because ListForPicker finds the way up from parent_path, which is
  // empty for a bare relative name.
  fs::path dir = fs::canonical(startDir.empty() ? fs::current_path(ec) : startDir, ec);
  if (ec) return std::nullopt;
  // The extra 1 is the right frame column: 20 + 4 * 14 + 1 = 77 leaves 56 columns inside, exactly
  // four of 14.
  int x2 = std::min(kCols, layout.x1 + layout.columns * layout.columnWidth + 1);
  auto saved = SaveRect(layout.x1, layout.y1, x2, layout.y2);

  std::optional<fs::path> chosen;
  PickPosition pos;
  for (;;) {
    auto entries = ListForPicker(dir, mask);
    PickList list;
    list.x1 = layout.x1, list.y1 = layout.y1, list.x2 = x2, list.y2 = layout.y2;
    std::string title = " " + cp866::FromUtf8((dir / std::string(mask)).string()) + " ";
    std::size_t inner = static_cast<std::size_t>(x2 - layout.x1 - 1);
    // Keeps the tail of a long path: with inner 56, the four characters of " ..." and the last 52
    // of the title.
    if (title.size() > inner) title = " ..." + title.substr(title.size() - (inner - 4));
    list.title = title;
    list.windowAttr = layout.colours[0];
    list.frameAttr = layout.colours[1];
    list.titleAttr = layout.colours[2];
    list.columns = layout.columns;
    list.count = static_cast<int>(entries.size());
    list.itemText = [&](int n) {
      return " " + entries[static_cast<std::size_t>(n - 1)].name;
    };
    list.marked = [&](int n) { return entries[static_cast<std::size_t>(n - 1)].directory; };
    list.colours = {layout.colours[0], layout.colours[3], layout.colours[4], layout.colours[5]};
    std::uint16_t k = RunPickList(list, pos);
    if (k == key::Esc) break;
    // The index is valid here: no command keys are set, and RunPickList returns Enter only for a
    // list with items.
    const PickerEntry& e = entries[static_cast<std::size_t>(pos.item - 1)];
    if (!e.directory) {
      chosen = e.path;
      break;
    }
    // A directory that cannot be resolved leaves dir alone, so the same listing comes up again
    // with the bar on item 1.
    if (auto next = fs::canonical(e.path, ec); !ec) dir = next;
    pos = PickPosition{};
  }
  if (saved) RestoreRect(*saved);
  return chosen;
}

}  // namespace nv::plat
