// The precise ephemeris module (nv_precise.so): the Sun, the Moon, the planets, the true node,
// the mean apogee and Chiron from the Swiss Ephemeris library and its files. Each thread keeps
// its own library state (the library's is thread-local), so each one sets the file directory
// on its first call. Loaded only when the precise source is chosen.
#include <swephexp.h>

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/ephemeris_source.h"

using nv::engine::PreciseQuery, nv::engine::PreciseResult;

namespace {

using nv::engine::PreciseQuery;
using nv::engine::PreciseResult;

std::string& EphemerisDir() {
  static std::string dir;
  return dir;
}

// The library's number of each body of nv::engine::PreciseBody.
constexpr int kLibraryBody[nv::engine::kPreciseBodyCount] = {
    SE_SUN, SE_MOON, SE_MERCURY, SE_VENUS, SE_MARS, SE_JUPITER, SE_SATURN,
    SE_URANUS, SE_NEPTUNE, SE_PLUTO, SE_TRUE_NODE, SE_MEAN_APOG, SE_CHIRON};

// The library's state of one thread: the directory set on the first call, the files closed and
// the buffers freed when the thread ends (the library itself would keep them).
struct ThreadLibrary {
  ThreadLibrary() {
    std::string dir = EphemerisDir();
    swe_set_ephe_path(dir.data());
  }
  ~ThreadLibrary() { swe_close(); }
  ThreadLibrary(const ThreadLibrary&) = delete;
  ThreadLibrary& operator=(const ThreadLibrary&) = delete;
};

void UseDirectoryInThisThread() {
  thread_local ThreadLibrary library;
  (void)library;
}

// Seen from the place: the Sun, the Moon and the planets; the lunar points and Chiron stay
// geocentric, as the theory has them. Heliocentric: the planets, and the Earth for the Sun.
bool TakesParallax(int body) { return body <= nv::engine::kPrecisePluto; }
bool TakesHeliocentric(int body) { return body >= nv::engine::kPreciseMercury && body <= nv::engine::kPrecisePluto; }

void Compute(const PreciseQuery* q, const int* bodies, int count, PreciseResult* out) {
  UseDirectoryInThisThread();
  // The library forgets its saved positions when the place is set: only a new place is.
  thread_local double topoLongitude = 1e9, topoLatitude = 1e9;
  if (q->topocentric && (q->longitude != topoLongitude || q->latitude != topoLatitude)) {
    swe_set_topo(q->longitude, q->latitude, 0);
    topoLongitude = q->longitude;
    topoLatitude = q->latitude;
  }
  char error[AS_MAXCH];
  // Dynamical time once for all the bodies: the library's ΔT of its own ephemeris.
  const double tt = q->julianDayUT + swe_deltat_ex(q->julianDayUT, SEFLG_SWIEPH, error);
  double nutation[6] = {};
  // The true obliquity of the moment turns every ecliptic position into right ascension and
  // declination.
  const bool haveObliquity = swe_calc(tt, SE_ECL_NUT, SEFLG_SWIEPH, nutation, error) >= 0;
  for (int k = 0; k < count; ++k) {
    PreciseResult& r = out[k];
    r = PreciseResult{};
    const int body = bodies[k];
    if (body < 0 || body >= nv::engine::kPreciseBodyCount) continue;
    int flags = SEFLG_SWIEPH;
    int libraryBody = kLibraryBody[body];
    if (q->heliocentric && (TakesHeliocentric(body) || body == nv::engine::kPreciseSun)) {
      flags |= SEFLG_HELCTR;
      if (body == nv::engine::kPreciseSun) libraryBody = SE_EARTH;  // the Earth seen from the Sun
    } else if (q->topocentric && TakesParallax(body)) {
      flags |= SEFLG_TOPOCTR;
    }
    double x[6] = {};
    if (swe_calc(tt, libraryBody, flags, x, error) < 0) continue;
    r.longitude = x[0];
    r.latitude = x[1];
    r.distance = x[2];
    if (haveObliquity) {
      double ecliptic[3] = {x[0], x[1], x[2]}, equatorial[3] = {};
      swe_cotrans(ecliptic, equatorial, -nutation[0]);
      r.rightAscension = equatorial[0];
      r.declination = equatorial[1];
    }
    r.ok = 1;
  }
}

// A process forked from one that has read the ephemeris shares the open files' read offsets
// with it and with its other children: two processes seeking and reading at once read each
// other's segments. The child therefore puts a file of its own under each descriptor of an
// ephemeris file (the library seeks before every read, so its buffers stay valid).
void GiveTheChildItsOwnFiles() {
  DIR* fds = opendir("/proc/self/fd");
  if (!fds) return;
  const int listing = dirfd(fds);
  while (const dirent* entry = readdir(fds)) {
    const int fd = std::atoi(entry->d_name);
    if (entry->d_name[0] == '.' || fd == listing) continue;
    std::array<char, 4096> target{};
    const std::string link = std::string("/proc/self/fd/") + entry->d_name;
    const ssize_t n = readlink(link.c_str(), target.data(), target.size() - 1);
    if (n < 5 || std::strcmp(target.data() + n - 4, ".se1") != 0) continue;
    const int own = open(target.data(), O_RDONLY | O_CLOEXEC);
    if (own < 0) continue;
    dup2(own, fd);
    close(own);
  }
  closedir(fds);
}

bool FileExists(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string LibraryName() {
  char version[AS_MAXCH] = {};
  swe_version(version);
  return std::string("Swiss Ephemeris ") + version;
}

}  // namespace

// Opens the ephemeris in `directory` (null or empty: the library's files of the Debian package).
// Null with the reason in error when the files of the planets or of the Moon are missing.
extern "C" __attribute__((visibility("default"))) const nv::engine::PreciseEphemeris*
NvOpenPreciseEphemeris(const char* directory, char* error, int errorSize) {
  static const std::string name = LibraryName();
  static const nv::engine::PreciseEphemeris table{nv::engine::kPreciseVersion, name.c_str(), Compute};
  std::string dir = directory && *directory ? directory : "/usr/share/libswe/ephe";
  for (const char* file : {"sepl_18.se1", "semo_18.se1"}) {
    if (!FileExists(dir + "/" + file)) {
      std::snprintf(error, static_cast<std::size_t>(errorSize), "the ephemeris file %s/%s is missing", dir.c_str(), file);
      return nullptr;
    }
  }
  EphemerisDir() = dir;
  static const bool forkHandled = pthread_atfork(nullptr, nullptr, GiveTheChildItsOwnFiles) == 0;
  (void)forkHandled;
  return &table;
}
