// Finding the data files shipped beside the programs (Orb.dat, Pl.dat, chiron.dat, P.img,
// Pars.prs, ...): a bare name is looked up in the current directory, then in the table
// directory the user set, then in the directory the program was installed or built with.
// DOS-style names match without regard to letter case; a directory may end in "\" or "/".
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nv::plat {

// A directory value as the user typed it (CP866, DOS separators allowed) as a path.
std::filesystem::path DirectoryPath(std::string_view dir);
// A file's full name (UTF-8), so that the user finds it whatever the current directory.
std::string FullPathName(const std::filesystem::path& p);
// The entry of dir whose name equals name without regard to letter case (exact match first).
std::optional<std::filesystem::path> FindInDirectory(const std::filesystem::path& dir, std::string_view name);
// FindInDirectory for each of names, in their order, with at most one pass over the directory
// (only when a name is not there as written).
std::vector<std::optional<std::filesystem::path>> FindEachInDirectory(const std::filesystem::path& dir,
                                                                      std::span<const std::string_view> names);
// The data file `name`: current directory, then tableDir (when not empty), then the shipped data
// directory (NV_DATA_DIR, or $NUVESTRA_DATA when set). A name with a directory part is taken
// as it stands (its last component still matched without regard to case).
std::optional<std::filesystem::path> FindDataFile(std::string_view name, std::string_view tableDir = {});
// The shipped data directory.
std::filesystem::path ShippedDataDir();

}  // namespace nv::plat
