// Saving a whole file through a fresh temporary file and a rename; appending all or nothing.
#include "platform/files/file_save.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace nv::plat {

namespace fs = std::filesystem;

namespace {

constexpr int kNameAttempts = 64;           // fresh names tried before a save gives up
constexpr mode_t kNewFileMode = 0666;       // narrowed by the umask, as any new file
constexpr mode_t kPermissionBits = 07777;
constexpr const char* kNotRegularReason = "Not a regular file";

FileWriteResult Failure(int error) { return {false, error, std::strerror(error)}; }

// Writes all the bytes; the errno of a failure (a write that makes no progress counts as a full
// disk), 0 when done.
int WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return ENOSPC;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

// The saving process's id in a temporary's name: a temporary whose process is gone is stale.
constexpr int kPidDigits = 8, kNoiseDigits = 16;
// A temporary of the older form (no process id in it) is stale when nobody touched it so long.
constexpr auto kStaleOlderTemporary = std::chrono::hours(1);

// 16 hexadecimal digits no other save of this or another program picks at the same moment.
std::string UniqueSuffix() {
  static std::atomic<std::uint64_t> counter{0};
  std::uint64_t noise = 0;
  if (::getrandom(&noise, sizeof noise, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof noise))
    noise = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  noise ^= (static_cast<std::uint64_t>(::getpid()) << 32) ^ counter.fetch_add(1);
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(noise));
  return text;
}

// A new file beside path that did not exist before; never opens a file that is there, nor
// follows a link planted under the name.
int CreateTemporary(const fs::path& path, fs::path& temporary) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    char pid[kPidDigits + 1];
    std::snprintf(pid, sizeof pid, "%08x", static_cast<unsigned>(::getpid()));
    temporary = path;
    temporary += std::string(".") + pid + "-" + UniqueSuffix() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// The old file's permissions (and owner, where the program may give them) go to the new one:
// those of the file replaced, never of what a link under the name points to.
int TakeOverAttributes(int fd, const fs::path& path) {
  struct stat old {};
  if (::lstat(path.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) return 0;
  if (::fchmod(fd, old.st_mode & kPermissionBits) != 0) return errno;
  if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
    [[maybe_unused]] const int ignored = ::fchown(fd, old.st_uid, old.st_gid);  // only root may
  }
  return 0;
}

// The rename is on the disk once the directory is; file systems that cannot sync a directory
// are left as they are.
void SyncDirectory(const fs::path& path) {
  const fs::path dir = path.parent_path().empty() ? fs::path(".") : path.parent_path();
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool IsHex(std::string_view s) {
  return !s.empty() && s.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// Whether a name beside the target is a temporary of a save of it that will never finish: one
// of a process that is gone, or one of the older form left untouched for an hour.
bool IsStaleTemporary(std::string_view name, std::string_view target, const fs::path& full) {
  const std::string_view tail = ".tmp";
  if (name.size() <= target.size() + 1 + tail.size() || name.substr(0, target.size()) != target ||
      name[target.size()] != '.' || name.substr(name.size() - tail.size()) != tail)
    return false;
  const std::string_view middle = name.substr(target.size() + 1, name.size() - target.size() - 1 - tail.size());
  struct stat st {};
  if (::lstat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) return false;
  if (middle.size() == kPidDigits + 1 + kNoiseDigits && middle[kPidDigits] == '-' && IsHex(middle.substr(0, kPidDigits)) &&
      IsHex(middle.substr(kPidDigits + 1))) {
    const auto pid = static_cast<pid_t>(std::stoul(std::string(middle.substr(0, kPidDigits)), nullptr, 16));
    return pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH;
  }
  if (middle.size() == kNoiseDigits && IsHex(middle)) {
    const auto age = std::chrono::system_clock::now() - std::chrono::system_clock::from_time_t(st.st_mtim.tv_sec);
    return age > kStaleOlderTemporary;
  }
  return false;
}

// Removes the temporaries of earlier saves of path that were killed before their rename.
void RemoveStaleTemporaries(const fs::path& path) {
  const fs::path dir = path.parent_path().empty() ? fs::path(".") : path.parent_path();
  const std::string target = path.filename().string();
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (IsStaleTemporary(name, target, it->path())) ::unlink(it->path().c_str());
  }
}

}  // namespace

FileWriteResult SaveFile(const fs::path& path, std::span<const std::uint8_t> bytes) {
  fs::path temporary;
  const int fd = CreateTemporary(path, temporary);
  if (fd < 0) return Failure(errno);
  int error = TakeOverAttributes(fd, path);
  if (!error) error = WriteAll(fd, bytes.data(), bytes.size());
  if (!error && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && !error && errno != EINTR) error = errno;
  if (!error && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error) {
    ::unlink(temporary.c_str());
    return Failure(error);
  }
  SyncDirectory(path);
  RemoveStaleTemporaries(path);
  return {};
}

FileWriteResult SaveFile(const fs::path& path, std::string_view bytes) {
  return SaveFile(path, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

// ---- appending ----------------------------------------------------------------------------

FileAppend::~FileAppend() { Abandon(); }

FileWriteResult FileAppend::Open(const fs::path& path, Links links) {
  Abandon();
  path_ = path;
  written_ = 0;
  created_ = false;
  const int flags = O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (links == Links::NotFollowed ? O_NOFOLLOW : 0);
  int fd = ::open(path.c_str(), flags);
  if (fd < 0 && errno == ENOENT) {
    fd = ::open(path.c_str(), flags | O_CREAT | O_EXCL, kNewFileMode);
    created_ = fd >= 0;
  }
  if (fd < 0) return Failure(errno);
  struct stat st {};
  const bool statted = ::fstat(fd, &st) == 0;
  if (!statted || !S_ISREG(st.st_mode)) {
    // Nothing of it was touched: closed as it is, never cut back.
    const int error = statted ? EINVAL : errno;
    ::close(fd);
    created_ = false;
    FileWriteResult refused = Failure(error);
    if (error == EINVAL) refused.reason = kNotRegularReason;
    return refused;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  fd_ = fd;
  oldLength_ = static_cast<std::uint64_t>(st.st_size);
  return {};
}

FileWriteResult FileAppend::Write(std::span<const std::uint8_t> bytes) {
  if (fd_ < 0) return Failure(EBADF);
  if (const int error = WriteAll(fd_, bytes.data(), bytes.size())) return Fail(error);
  written_ += bytes.size();
  return {};
}

FileWriteResult FileAppend::Write(std::string_view bytes) {
  return Write(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

FileWriteResult FileAppend::Finish() {
  if (fd_ < 0) return Failure(EBADF);
  if (::fsync(fd_) != 0) return Fail(errno);
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 && errno != EINTR) {
    // The bytes may not have reached the disk: the file goes back to its old length.
    const int error = errno;
    if (created_) {
      ::unlink(path_.c_str());
    } else if (const int again = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC); again >= 0) {
      [[maybe_unused]] const int ignored = ::ftruncate(again, static_cast<off_t>(oldLength_));
      ::close(again);
    }
    return Failure(error);
  }
  if (created_) SyncDirectory(path_);
  return {};
}

void FileAppend::Abandon() {
  if (fd_ < 0) return;
  if (created_) {
    ::unlink(path_.c_str());
  } else {
    // Cutting back needs no room on the disk; the sync puts the old length on it.
    if (::ftruncate(fd_, static_cast<off_t>(oldLength_)) == 0) ::fsync(fd_);
  }
  ::close(fd_);
  fd_ = -1;
}

FileWriteResult FileAppend::Fail(int error) {
  Abandon();
  return Failure(error);
}

FileWriteResult AppendToFile(const fs::path& path, std::string_view bytes, FileAppend::Links links) {
  FileAppend append;
  if (auto opened = append.Open(path, links); !opened.ok) return opened;
  if (auto wrote = append.Write(bytes); !wrote.ok) return wrote;
  return append.Finish();
}

}  // namespace nv::plat
