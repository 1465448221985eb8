// Pluto and Chiron from their monthly tables: Pl.dat (one 6-byte real per month from 1901
// January) and chiron.dat (a first year, then one 16-bit word of 1/170 degree per month).
// Each holds the geocentric longitude on the first day of the month, 0 h; the moment between
// is interpolated through the month before, the month itself and the month after.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/calendar.h"

namespace nv::engine {

// The state of the two tables for the whole run.
struct EphemerisTables {
  std::string chironName;                  // the name the memory copy was loaded from; empty: none
  std::vector<std::uint16_t> chironWords;  // the memory copy of chiron.dat, every word in order
  // The moments (Julian centuries) the copy serves, from its first year's start and to its last
  // year's end, each 80 days in; set with the copy.
  double chironFirstT = 0;
  double chironLastT = 0;
  // Tells that chiron.dat holds more than the months up to the year 9999, which are all that is
  // read of it (the text of plat::CutFileText). Not set: nothing is shown.
  std::function<void(std::string_view text)> tableCutNotice;
};
EphemerisTables& TheEphemerisTables();
// Forgets the memory copy (program start, tests).
void ResetEphemerisTables();

// How a table lookup went.
enum class TableLookup {
  Found,
  OutOfRange,   // the moment is outside what the file serves, or the file has no valid value there
  FileMissing,  // the file was not found
};
struct TableValue {
  TableLookup status = TableLookup::OutOfRange;
  double longitude = 0;  // degrees, when Found
  bool found() const { return status == TableLookup::Found; }
};

// The moments Pl.dat serves: its month must be February 1901 or later (the first month has no
// month before it in the file) and the moment not after 1998 October 1, 0 h.
inline constexpr double kPlutoTableLastT = 0.987474333;  // 1998 October 1, 0 h
inline constexpr int kPlutoTableFirstYear = 1901;        // record 0 is 1901 January 1
inline constexpr int kPlutoRecordBytes = 6;
// Pluto's longitude from Pl.dat at T (Julian centuries from 1900 January 0.5), degrees as
// interpolated, not reduced. The file is looked up with FindDataFile and tableDir. OutOfRange
// for moments outside the file's range, for a file too short for the moment or holding a value
// outside 0..360 there; FileMissing when the file cannot be found (checked only for moments
// the file would serve).
TableValue PlutoFromTable(double T, std::string_view tableDir);

// The last year chiron.dat is read for: a file is read up to its months of that year.
inline constexpr int kChironLastYear = 9999;
// Loads chiron.dat into memory and remembers its name; false when it cannot be read.
bool LoadChironTable(std::string_view name, std::string_view tableDir);
// Chiron's longitude (0..360) from the table `name` (looked up with tableDir), loaded on first
// use. OutOfRange within 80 days of either end of the table and where the three words needed
// are missing or above 61199; FileMissing without the file.
TableValue ChironFromTable(std::string_view name, double T, std::string_view tableDir);
// The same with the date of T already at hand (CalendarFromCenturies(T)).
TableValue ChironFromTable(std::string_view name, double T, const CalendarMoment& date, std::string_view tableDir);

}  // namespace nv::engine
