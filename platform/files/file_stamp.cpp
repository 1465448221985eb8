// File stamps: fstat of the open file and a CRC-32 of its bytes.
#include "platform/files/file_stamp.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/files/regular_file.h"
#include "platform/png_codec.h"

namespace nv::plat {

namespace {
constexpr std::size_t kReadPiece = 1 << 16;
constexpr std::int64_t kNsPerSecond = 1000000000;
}  // namespace

FileStamp StampFile(const std::filesystem::path& path) {
  FileStamp stamp;
  stamp.taken = true;
  struct stat entry {};
  // OpenRegularFile would follow a symbolic link, so the name itself is checked first. A link
  // leaves taken true and exists false, which ChangedSince reads as nothing to lose.
  if (::lstat(path.c_str(), &entry) == 0 && S_ISLNK(entry.st_mode)) return stamp;
  OpenedFile opened = OpenRegularFile(path, kNoSizeLimit);
  if (!opened.Ok()) return stamp;
  struct stat st {};
  if (::fstat(opened.fd, &st) == 0) {
    stamp.size = static_cast<std::uintmax_t>(st.st_size);
    stamp.modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * kNsPerSecond + st.st_mtim.tv_nsec;
    std::uint32_t crc = 0;
    std::vector<std::uint8_t> piece(kReadPiece);
    bool failed = false;
    for (;;) {
      const ssize_t n = ::read(opened.fd, piece.data(), piece.size());
      // A read broken off by a signal is repeated; any other error ends the loop as a failure, and
      // 0 is the end of the file.
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) failed = true;
      if (n <= 0) break;
      // Without the codec module the stamp keeps its size and time only.
      crc = Crc32(crc, std::span<const std::uint8_t>(piece.data(), static_cast<std::size_t>(n))).value_or(0);
    }
    stamp.crc = crc;
    // After a failed read the checksum covers only part of the bytes, so the stamp counts as no
    // file.
    stamp.exists = !failed;
  }
  ::close(opened.fd);
  return stamp;
}

bool ChangedSince(const FileStamp& seen, const std::filesystem::path& path) {
  if (!seen.taken) return false;
  const FileStamp now = StampFile(path);
  // The comparison takes in exists too: a file that was missing when seen was taken and is there
  // now counts as changed.
  return now.exists && now != seen;
}

}  // namespace nv::plat
