// OpenRegularFile: a non-blocking open, then fstat of what was opened (never of the name, which
// another program may change in between).
#include "platform/files/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files/cp866.h"

namespace nv::plat {

OpenedFile OpenRegularFile(const std::filesystem::path& path, std::uintmax_t sizeLimit) {
  OpenedFile opened;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    opened.error = errno;
    return opened;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    opened.error = errno;
    ::close(fd);
    return opened;
  }
  if (!S_ISREG(st.st_mode)) {
    opened.refused = NotRegularText();
    ::close(fd);
    return opened;
  }
  opened.size = static_cast<std::uintmax_t>(st.st_size);
  if (opened.size > sizeLimit) {
    opened.refused = TooLongText(opened.size, sizeLimit);
    ::close(fd);
    return opened;
  }
  // Reads of a regular file never block anyway; the flag goes so that they behave as usual.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  opened.fd = fd;
  return opened;
}

std::string NotRegularText() { return std::string("не обычный файл (канал, устройство или каталог)"_cp); }

std::string TooLongText(std::uintmax_t size, std::uintmax_t limit) {
  return std::string("длина "_cp) + std::to_string(size) + std::string(" байт, больше "_cp) + std::to_string(limit);
}

std::string RefusedFileText(std::string_view name, std::string_view refused) {
  return std::string("Файл "_cp) + std::string(name) + std::string(" не читается:\r\n"_cp) + std::string(refused);
}

}  // namespace nv::plat
