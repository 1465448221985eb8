// The one way the programs write files. A save replaces a whole file: the bytes go into a fresh
// file of a unique name beside it (never an existing file, never through a symbolic link),
// which gets the old file's permissions, is put on the disk and renamed over the old one, so
// that a reader sees the old file or the new one and never a part. The temporary's name holds
// the saving process's id; a later save of the same file removes the temporaries of saves whose
// process was killed before its rename. An append adds bytes to the
// end of a file and, when any of it fails, cuts the file back to the length it had before.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace nv::plat {

// How a write went; on a failure the errno of the step that failed and its text
// ("No space left on device").
struct FileWriteResult {
  bool ok = true;
  int error = 0;
  std::string reason;
};

// Replaces (or creates) path with bytes. On any failure the old file is as it was and the
// temporary file is gone.
FileWriteResult SaveFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
FileWriteResult SaveFile(const std::filesystem::path& path, std::string_view bytes);

// An append of one or more pieces that is all or nothing: Open notes the length of the file
// (creating it when missing), each Write adds a piece, Finish puts it on the disk. When a
// Write or Finish fails, or the append is dropped before Finish, the file is cut back to its
// old length (a file the append created is removed) before the failure is returned.
class FileAppend {
 public:
  FileAppend() = default;
  FileAppend(const FileAppend&) = delete;
  FileAppend& operator=(const FileAppend&) = delete;
  ~FileAppend();

  // Only a regular file is appended to (a pipe or a device under the name is refused without
  // waiting for a reader). With Links::NotFollowed a symbolic link under the name is refused
  // too: a file the program chose itself in a directory others may write to is never reached
  // through a link planted there.
  enum class Links { Followed, NotFollowed };
  FileWriteResult Open(const std::filesystem::path& path, Links links = Links::Followed);
  FileWriteResult Write(std::span<const std::uint8_t> bytes);
  FileWriteResult Write(std::string_view bytes);
  FileWriteResult Finish();
  // Cuts the file back now (nothing when it is not open).
  void Abandon();
  // The length of the file before the append; the bytes written so far.
  std::uint64_t OldLength() const { return oldLength_; }
  std::uint64_t Written() const { return written_; }

 private:
  FileWriteResult Fail(int error);

  std::filesystem::path path_;
  int fd_ = -1;
  bool created_ = false;
  std::uint64_t oldLength_ = 0;
  std::uint64_t written_ = 0;
};

// Open, Write and Finish in one.
FileWriteResult AppendToFile(const std::filesystem::path& path, std::string_view bytes,
                             FileAppend::Links links = FileAppend::Links::Followed);

}  // namespace nv::plat
