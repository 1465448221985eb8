// The chart slot record, the table of six slots and the catalogue of the 31 chart objects.
// Slot 1 is the radix, slot 2 the second chart, 3..6 work copies.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/birth_moment.h"

namespace nv::engine {

inline constexpr int kObjectCount = 31;     // objects 0..30
inline constexpr int kBodyCount = 11;       // objects 0..10 have latitude, RA, declination, distance
inline constexpr int kSlotCount = 6;        // slots 1..6
inline constexpr double NotComputed = 1.0e9;

// How an object takes part in a chart (ObjectOn values).
inline constexpr std::uint8_t kOff = 0, kOn = 1, kNotAspected = 9, kConjunctionOnly = 17;

// Object indices used by name across the program.
enum Object : int {
  Sun = 0, Moon = 1, Mercury = 2, Venus = 3, Mars = 4, Jupiter = 5, Saturn = 6, Uranus = 7,
  Neptune = 8, Pluto = 9, Ascendant = 10, Descendant = 11, Nadir = 12, Zenith = 13,
  NorthNode = 14, SouthNode = 15, House2 = 16, House3 = 17, House5 = 18, House6 = 19,
  House8 = 20, House9 = 21, House11 = 22, House12 = 23, WhiteMoon = 24, BlackMoon = 25,
  Proserpina = 26, Chiron = 27, Fortune = 28, SaturnPoint = 29, PlanetNode = 30
};

// Objects Mercury .. Pluto are bodies 0, 1, 3..8 of the planetary theory (body 2 is the Earth).
constexpr int PlanetBodyOfObject(int object) { return object <= Venus ? object - 2 : object - 1; }

// A chart: its birth moment (Name, EpochT, the place) and what was computed for it.
struct ChartSlot : BirthMoment {
  std::uint8_t Tag = 0;          // 1 drawn as the radix, 2 as the second chart
  std::array<std::uint8_t, kObjectCount> ObjectOn{};
  std::array<double, kObjectCount> Position{};
  std::array<double, kBodyCount> EclLatitude{};
  std::array<double, kBodyCount> RightAscension{};
  std::array<double, kBodyCount> Declination{};
  std::array<double, kBodyCount> Distance{};
};

// Six slots, numbered 1..6.
struct ChartSlotTable {
  std::array<ChartSlot, kSlotCount> slots{};
  ChartSlot& operator[](int n) { return slots[static_cast<std::size_t>(n - 1)]; }
  const ChartSlot& operator[](int n) const { return slots[static_cast<std::size_t>(n - 1)]; }
};

// Long names (CP866, at most 14 characters; name 30 changes with the planet of the node).
using ObjectNameTable = std::array<std::string, kObjectCount>;
// The names of a fresh start.
ObjectNameTable InitialObjectNames();
// Short names of 8 characters with their blanks (CP866).
const std::array<std::string, kObjectCount>& ObjectShortNames();
// 1 planets 0..9, 2 house cusps, 3 the other points.
std::uint8_t ObjectClass(int object);
// Cusp objects of houses 1..12.
inline constexpr int kCuspObjects[12] = {Ascendant, House2, House3, Nadir, House5, House6,
                                         Descendant, House8, House9, Zenith, House11, House12};
// The house whose cusp an object is (1..12), 0 for the objects that are no cusp.
constexpr int CuspHouse(int object) {
  for (int h = 0; h < 12; ++h)
    if (kCuspObjects[h] == object) return h + 1;
  return 0;
}
// The object of the cusp of house h (1..12).
constexpr int CuspObject(int house) { return kCuspObjects[(house - 1) % 12]; }

}  // namespace nv::engine
