// Reading Pl.dat per call and chiron.dat once, and interpolating their monthly values.
#include "engine/ephemeris_tables.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>
#include <mutex>

#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/neville.h"
#include "engine/real6.h"
#include "engine/table_months.h"
#include "platform/files/data_files.h"
#include "platform/files/file_head.h"
#include "state/program_reset.h"

namespace nv::engine {

namespace {
// Looks up the longitudes of Pluto and Chiron by taking three consecutive monthly values around
// the moment and interpolating between them. Pluto's three records are read from disk at each
// call, while Chiron's table is kept in shared memory after the first successful load. A result
// starts as OutOfRange, so each early return reports that unless the file was not found.
constexpr double kChironUnitsPerDegree = 170.0;  // chiron.dat holds 1/170 degree per unit
// One unit below a full circle: 360 * 170 = 61200.
constexpr std::uint16_t kChironMaxWord = 61199;   // 359.99°
constexpr double kChironMarginDays = 80.0;        // no value within 80 days of the table's ends
constexpr double kWrapHigh = 340.0, kWrapLow = 20.0;  // three months that cross 0° Aries
}  // namespace

EphemerisTables& TheEphemerisTables() {
  static EphemerisTables tables;
  return tables;
}

namespace {
std::atomic<bool> theChironLoaded = false;  // see ChironFromTable
}  // namespace

void ResetEphemerisTables() {
  TheEphemerisTables() = EphemerisTables{};
  theChironLoaded = false;
}

TableValue PlutoFromTable(double T, std::string_view tableDir) {
  TableValue out;
  // Needed before the range test: a NaN would pass T > kPlutoTableLastT, as comparisons with it
  // are false.
  if (!std::isfinite(T)) return out;
  const TableMonth month = MonthOfMoment(T);
  const TableMonth firstServed{kPlutoTableFirstYear, 2};
  if (MonthsBetween(firstServed, month) < 0 || T > kPlutoTableLastT) return out;

  auto path = plat::FindDataFile("Pl.dat", tableDir);
  if (!path) {
    out.status = TableLookup::FileMissing;
    return out;
  }
  std::ifstream file(*path, std::ios::binary);
  const TableMonth firstRecord{kPlutoTableFirstYear, 1};
  // Reading starts one month early. For March 1901 the record is 1, byte offset 6, and the 18
  // bytes cover February, March and April.
  const long record = MonthsBetween(firstRecord, PreviousMonth(month));
  std::array<char, 3 * kPlutoRecordBytes> raw{};
  if (!file.seekg(record * kPlutoRecordBytes) || !file.read(raw.data(), raw.size())) return out;

  std::array<double, 3> ya{};
  for (std::size_t i = 0; i < 3; ++i) {
    Real6Bytes bytes{};
    for (std::size_t b = 0; b < bytes.size(); ++b) bytes[b] = static_cast<std::uint8_t>(raw[i * 6 + b]);
    ya[i] = Real6ToDouble(bytes);
    // Written as a negation so that a NaN would be refused as well.
    if (!(ya[i] >= 0.0 && ya[i] <= 360.0)) return out;
  }
  const std::array<double, 3> xa = ThreeMonthStarts(month);
  double y = 0, dy = 0;
  if (!NevilleInterpolate(xa, ya, T, y, dy)) return out;
  return TableValue{TableLookup::Found, y};
}

bool LoadChironTable(std::string_view name, std::string_view tableDir) {
  EphemerisTables& tables = TheEphemerisTables();
  auto path = plat::FindDataFile(name, tableDir);
  if (!path) return false;
  // The first year, then twelve words a year up to the last year read; never more.
  constexpr std::size_t kWordBytes = 2, kMonths = 12;
  constexpr std::size_t kLongestTable = kWordBytes * (1 + kMonths * (kChironLastYear + 1));  // from year 0
  const plat::FileHead head = plat::ReadFileHead(*path, kLongestTable);
  if (!head.read || head.bytes.size() < kWordBytes) return false;
  const auto word = [&](std::size_t i) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(head.bytes[kWordBytes * i]) |
                                      (static_cast<unsigned char>(head.bytes[kWordBytes * i + 1]) << 8));
  };
  const int firstYear = word(0);
  const std::size_t years = firstYear <= kChironLastYear ? static_cast<std::size_t>(kChironLastYear - firstYear + 1) : 0;
  const std::size_t wanted = 1 + kMonths * years;
  if (head.size / kWordBytes > wanted && tables.tableCutNotice)
    tables.tableCutNotice(plat::CutFileText(name, head.size, kWordBytes * wanted));
  const std::size_t count = std::min(head.bytes.size() / kWordBytes, wanted);
  std::vector<std::uint16_t> words(count);
  if constexpr (std::endian::native == std::endian::little)
    std::memcpy(words.data(), head.bytes.data(), count * kWordBytes);  // the file's own byte order
  else
    for (std::size_t i = 0; i < count; ++i) words[i] = word(i);
  if (count >= 1 + kMonths) {
    const int lastYear = firstYear + static_cast<int>((count - 1) / kMonths) - 1;
    tables.chironFirstT = JulianCenturies(firstYear, 1, 1, 0) + kChironMarginDays * OneDay;
    tables.chironLastT = JulianCenturies(lastYear, 12, 31, 0) - kChironMarginDays * OneDay;
  }
  tables.chironWords = std::move(words);
  tables.chironName = std::string(name);
  return true;
}

namespace {
// The memory copy is loaded once, by the first chart that needs it, whichever thread computes
// it; after that it is only read until the tables are reset.
std::mutex theChironLoad;

bool ChironLoaded(std::string_view name, std::string_view tableDir) {
  if (theChironLoaded.load(std::memory_order_acquire)) return true;
  std::lock_guard lock(theChironLoad);
  if (TheEphemerisTables().chironName.empty() && !LoadChironTable(name, tableDir)) return false;
  theChironLoaded.store(true, std::memory_order_release);
  return true;
}
}  // namespace

namespace {
// Chiron at T, the date of T taken from `date` where given (only for a moment the table serves).
TableValue ChironAt(std::string_view name, double T, const CalendarMoment* date, std::string_view tableDir) {
  TableValue out;
  if (!std::isfinite(T)) return out;
  if (!ChironLoaded(name, tableDir)) {
    out.status = TableLookup::FileMissing;
    return out;
  }
  const EphemerisTables& tables = TheEphemerisTables();
  const std::vector<std::uint16_t>& words = tables.chironWords;

  const int firstYear = words[0];
  const int years = static_cast<int>((words.size() - 1) / 12);
  if (years < 1) return out;
  if (T < tables.chironFirstT || T > tables.chironLastT) return out;

  const TableMonth month = date ? MonthOfMoment(T, *date) : MonthOfMoment(T);
  const int i = MonthsBetween(TableMonth{firstYear, 1}, month);  // word i + 1 is the month of T
  if (i < 1 || static_cast<std::size_t>(i) + 2 >= words.size()) return out;

  std::array<double, 3> ya{};
  bool nearAries = false;
  for (std::size_t k = 0; k < 3; ++k) {
    std::uint16_t w = words[static_cast<std::size_t>(i) + k];
    if (w > kChironMaxWord) return out;
    ya[k] = w / kChironUnitsPerDegree;
    if (ya[k] > kWrapHigh) nearAries = true;
  }
  if (nearAries)  // the three months cross 0° Aries: carry the small values past 360°
    for (double& v : ya)
      if (v < kWrapLow) v += 360.0;
  const std::array<double, 3> xa = ThreeMonthStarts(month);
  double y = 0, dy = 0;
  if (!NevilleInterpolate(xa, ya, T, y, dy)) return out;
  return TableValue{TableLookup::Found, ReduceModulo(y, 360)};
}
}  // namespace

TableValue ChironFromTable(std::string_view name, double T, std::string_view tableDir) {
  return ChironAt(name, T, nullptr, tableDir);
}

TableValue ChironFromTable(std::string_view name, double T, const CalendarMoment& date, std::string_view tableDir) {
  return ChironAt(name, T, &date, tableDir);
}

namespace {
const state::ResetRegistration kStateReset{"ephemeris tables", ResetEphemerisTables};
}  // namespace

}  // namespace nv::engine
