// What a program knows of a file it read, to notice before it saves that another program has
// changed the file since: its length, its modification time and a checksum of its bytes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace nv::plat {

struct FileStamp {
  bool taken = false;  // the program looked at the file (false: it knows nothing to keep)
  bool exists = false;
  std::uintmax_t size = 0;
  std::int64_t modifiedNs = 0;  // st_mtim in nanoseconds since 1970
  std::uint32_t crc = 0;        // CRC-32 (zlib) of the bytes
  bool operator==(const FileStamp&) const = default;
};

// The stamp of the file as it is now (exists false when there is none, or it is no regular
// file that can be read, or a symbolic link, which a save replaces and never writes through).
FileStamp StampFile(const std::filesystem::path& path);

// Whether the file is no longer what `seen` describes. A file that is gone (or a link now) has
// lost nothing: a save over it is no conflict; nor is one over a file never looked at.
bool ChangedSince(const FileStamp& seen, const std::filesystem::path& path);

}  // namespace nv::plat
