// Writing charts and ephemerides for the batch command line.
#include "batch/batch_output.h"

#include "shell/ephemeris_choice.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "engine/calendar.h"
#include "engine/chart_objects.h"
#include "engine/chart_slot.h"
#include "engine/houses.h"
#include "platform/files/cp866.h"
#include "settings/settings.h"
#include "shell/chart_compute.h"
#include "shell/number_text.h"
#include "shell/program.h"
#include "shell/text_appender.h"

using nv::engine::CalendarFromCenturies, nv::engine::CalendarMoment, nv::engine::ChartSlot,
      nv::engine::CuspObject, nv::engine::HouseLocator,
      nv::engine::HouseStatus, nv::engine::IsDayChart, nv::engine::NotComputed,
      nv::engine::ObjectShortNames, nv::engine::OneDay, nv::engine::Pluto,
      nv::engine::kBodyCount, nv::engine::kObjectCount;

namespace nv::shell {

namespace {

using nv::operator""_cp;

// Turns computed chart slots into text, CSV or JSON. A chart is written whole by ChartText or
// ChartJson; an ephemeris is put together by the caller from EphemerisHeader, one row per moment
// and EphemerisTrailer, in that order. The sentinel NotComputed runs through it all: a missing
// value becomes a dash, an empty field, a skipped line or null, never a number. Names are held in
// CP866 and converted to UTF-8 on the way out. The bulk writers reserve room in a TextAppender,
// write through a raw pointer and then move the cursor to the end of what they wrote.
const char* const kSignNames[12] = {"Овен", "Телец", "Близнецы", "Рак", "Лев", "Дева",
                                    "Весы", "Скорпион", "Стрелец", "Козерог", "Водолей", "Рыбы"};

std::string HouseSystemName(int system) {
  static const std::string_view kNames[8] = {
      "ТОПОЦЕНТРИЧЕСКАЯ"_cp, "ПЛАЦИДУС"_cp, "РЕГИМОНТАНУС"_cp, "КАМПАНУС"_cp, "КОХ"_cp,
      "РАВНОДОМНАЯ ОТНОСИТЕЛЬНО - ASC"_cp, "РАВНОДОМНАЯ ОТНОСИТЕЛЬНО - MC"_cp, "СОЛНЕЧНАЯ"_cp};
  // The mask keeps the index inside the eight names, whose order is that of the --house-system
  // numbers.
  return cp866::TextToUtf8(kNames[system & 7]);
}

const char* HouseStatusKey(HouseStatus s) {
  switch (s) {
    case HouseStatus::Ok: return "ok";
    case HouseStatus::KochNoAscensionalDifference: return "koch-no-ascensional-difference";
    case HouseStatus::PlacidusNoSemiArc: return "placidus-no-semi-arc";
    case HouseStatus::SunNotComputed: return "sun-not-computed";
  }
  // Reached only by a value outside the enumerators; the switch has no default, so a compiler can
  // warn when a new status lacks its key.
  return "ok";
}

// Each note ends its own line and Ok gives an empty string, so ChartText can append the result
// without a test.
std::string HouseStatusNote(HouseStatus s) {
  switch (s) {
    case HouseStatus::KochNoAscensionalDifference:
      return "note: Koch houses do not exist at this latitude at this moment (the Midheaven's degree "
             "never rises); only the four angles are given\n";
    case HouseStatus::PlacidusNoSemiArc:
      return "note: some Placidus cusps do not exist at this latitude at this moment; they are left out\n";
    case HouseStatus::SunNotComputed: return "note: solar houses need the Sun\n";
    case HouseStatus::Ok: break;
  }
  return {};
}


// The CP866 text padded with blanks to `width` characters, as UTF-8.
std::string Padded(std::string cp, std::size_t width) {
  // Padding comes before the conversion because a CP866 character is one byte, whereas a Cyrillic
  // letter in UTF-8 takes two and would be counted twice. A text longer than width is not cut.
  if (cp.size() < width) cp.append(width - cp.size(), ' ');
  return cp866::TextToUtf8(cp);
}

std::string Trimmed(const std::string& cp) {
  std::size_t a = cp.find_first_not_of(' '), b = cp.find_last_not_of(' ');
  // A text of blanks alone has no first character to find and gives an empty string.
  return a == std::string::npos ? std::string() : cp866::TextToUtf8(cp.substr(a, b - a + 1));
}

// n right-aligned in `width` places, as printf's "%*d".
void AppendRightAligned(std::string& out, long n, std::size_t width) {
  // Enough for the longest 64-bit number, 20 characters with its sign. to_chars writes no
  // terminating zero, hence the explicit length.
  char digits[24];
  const char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  const auto length = static_cast<std::size_t>(end - digits);
  if (length < width) out.append(width - length, ' ');
  out.append(digits, length);
}

// "22°20' Рыбы": degrees and minutes within the sign, padded with blanks to `width` characters.
void AppendSignText(std::string& out, double lon, std::size_t width) {
  // For 352.3333 the sign is 352.3333 / 30 = 11 (Рыбы), leaving 22.3333 within it: 22 degrees and
  // 0.3333 * 60 = 20 minutes.
  const int sign = static_cast<int>(lon / 30) % 12;
  double within = lon - sign * 30;
  int deg = static_cast<int>(within);
  int min = static_cast<int>(std::lround((within - deg) * 60));
  // Rounding can reach a full degree: 10.995 leaves 59.7 minutes, which round to 60 and are
  // written as 11°00'.
  if (min == 60) {
    min = 0;
    ++deg;
  }
  const std::size_t from = out.size();
  AppendRightAligned(out, deg, 2);
  out += "°";
  AppendInteger(out, min, 2);
  out += "' ";
  out += kSignNames[sign];
  // Characters, not bytes: the bytes that begin one.
  std::size_t characters = 0;
  for (std::size_t k = from; k < out.size(); ++k) characters += (static_cast<unsigned char>(out[k]) & 0xC0) != 0x80;
  if (characters < width) out.append(width - characters, ' ');
}

bool PrintableAscii(std::string_view text) {
  // Bytes of 0x80 and above are refused whether char is signed or not: as negative numbers they
  // fall below 0x20, as positive ones they exceed 0x7F.
  for (char c : text)
    if (c < 0x20 || c >= 0x7F) return false;
  return true;
}

// An exact comparison is right here because NotComputed is a marker stored as is, not the result
// of a calculation.
bool Computed(const ChartSlot& s, int object) { return s.Position[object] != NotComputed; }
// Latitude and distance come with every fresh body position; RA and declination only for
// requested bodies. Object 10 (the Ascendant) has none of them.
bool HasBodyData(const ChartSlot& s, int i) { return i <= Pluto && Computed(s, i); }
bool HasEquatorial(const ChartSlot& s, int i) { return HasBodyData(s, i) && s.ObjectOn[i] != 0; }

// A single missing cusp counts as no houses at all: the callers then leave out every house number
// and the day or night mark, though they still write the cusps that exist.
bool CuspsComputed(const ChartSlot& s) {
  for (int h = 1; h <= 12; ++h)
    if (!Computed(s, CuspObject(h))) return false;
  return true;
}

}  // namespace

// A value or null in JSON.
std::string JsonNumber(double v, int precision) {
  // JSON has no notation for infinity or NaN, so these become null along with the marker.
  return v == NotComputed || !std::isfinite(v) ? "null" : FixedText(v, 0, precision);
}

void AppendJsonString(TextAppender& out, std::string_view utf8) {
  out.Put('"');
  for (std::size_t from = 0; from < utf8.size();) {
    // The characters that need no escape in one piece.
    std::size_t end = from;
    // The cast to unsigned matters: bytes of multi-byte UTF-8 characters would be negative in a
    // signed char and would be escaped as control characters.
    while (end < utf8.size() && utf8[end] != '"' && utf8[end] != '\\' && static_cast<unsigned char>(utf8[end]) >= 0x20)
      ++end;
    out.Put(utf8.substr(from, end - from));
    if (end == utf8.size()) break;
    const auto c = static_cast<unsigned char>(utf8[end]);
    if (c == '"' || c == '\\') {
      out.Put('\\');
      out.Put(static_cast<char>(c));
    } else {
      constexpr char kHex[] = "0123456789abcdef";
      const char escaped[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 15]};
      out.Put(std::string_view(escaped, sizeof escaped));
    }
    from = end + 1;
  }
  out.Put('"');
}

std::string JsonString(const std::string& utf8) {
  std::string text;
  {
    // The inner block ends the appender's life before text is returned, so nothing it does to the
    // string on destruction can come too late.
    TextAppender out(text);
    AppendJsonString(out, utf8);
  }
  return text;
}

// Returns the position after the last character and writes no terminating zero. The caller must
// provide kIsoMomentRoom characters at `at`.
char* PutIsoMoment(char* at, double T) {
  // Rounded to the second through the calendar, so that 59.6 s carries into the minute.
  const CalendarMoment m = CalendarFromCenturies(T + OneDay / 86400.0 / 2);
  // Cutting off the fraction completes the rounding, since half a second was added above. For
  // 21:43:24 this is 78204: 78204 / 3600 = 21, 78204 / 60 % 60 = 43 and 78204 % 60 = 24.
  const long seconds = static_cast<long>(m.hours * 3600.0);
  // The bound keeps the hours to two digits, which the fixed layout and `two` depend on; `two` is
  // right only for 0..99.
  if (seconds >= 0 && seconds < 100 * 3600) {
    // The year as it is ("-1067", "12", "1973"; four digits for most), then the 15 characters
    // of the rest put in place at once (an ephemeris writes one a row).
    const auto two = [](char* p, long n) {
      p[0] = static_cast<char>('0' + n / 10);
      p[1] = static_cast<char>('0' + n % 10);
    };
    // Four-digit years go out as two pairs, 1973 as 19 and 73; shorter, longer and negative years
    // take the general path.
    if (m.year >= 1000 && m.year <= 9999) {
      two(at, m.year / 100);
      two(at + 2, m.year % 100);
      at += 4;
    } else {
      at = PutInteger(at, m.year);
    }
    // The separators stand in place already and the zeros are filled in below. The array holds
    // exactly 15 characters, without a terminating zero.
    char text[15] = {'-', 0, 0, '-', 0, 0, ' ', 0, 0, ':', 0, 0, ':', 0, 0};
    two(text + 1, m.month);
    two(text + 4, m.day);
    two(text + 7, seconds / 3600);
    two(text + 10, seconds / 60 % 60);
    two(text + 13, seconds % 60);
    std::memcpy(at, text, sizeof text);
    return at + sizeof text;
  }
  // A time beyond the day's hours as printf's "%d-%02d-%02d %02ld:%02ld:%02ld" writes it.
  std::string text;
  AppendInteger(text, m.year);
  text += '-';
  AppendInteger(text, m.month, 2);
  text += '-';
  AppendInteger(text, m.day, 2);
  text += ' ';
  AppendInteger(text, seconds / 3600, 2);
  text += ':';
  AppendInteger(text, seconds / 60 % 60, 2);
  text += ':';
  AppendInteger(text, seconds % 60, 2);
  std::memcpy(at, text.data(), text.size());
  return at + text.size();
}

void AppendIsoMoment(std::string& out, double T) {
  char text[kIsoMomentRoom];
  out.append(text, PutIsoMoment(text, T));
}

std::string IsoMomentText(double T) {
  std::string out;
  AppendIsoMoment(out, T);
  return out;
}

std::string ChartText(const Program& program, const ChartSlot& s, HouseStatus status) {
  const Settings& settings = program.settings;
  const bool houses = CuspsComputed(s);
  std::string out = cp866::TextToUtf8(s.Name) + "  " + IsoMomentText(s.EpochT) + " UT" +
                    "  latitude " + FixedText(s.Latitude, 0, 4) + "  longitude " + FixedText(s.Longitude, 0, 4) +
                    "  T " + FixedText(s.EpochT, 0, 10) + "\n";
  // Built even when cusps are missing, but consulted only under `houses`.
  const HouseLocator locator(s);
  out += "houses: " + HouseSystemName(settings.HouseSystem);
  if (houses) out += std::string("   ") + (IsDayChart(s, locator, settings.NextHouseDegrees) ? "day chart" : "night chart");
  out += "\nephemeris: " + EphemerisMarkText(settings) + "\n";
  out += HouseStatusNote(status);
  out += " #  object          longitude  in sign           latitude  right asc.  declination    distance  house\n";
  for (int i = 0; i < kObjectCount; ++i) {
    if (!Computed(s, i)) continue;
    const double lon = s.Position[i];
    AppendRightAligned(out, i, 2);
    out += "  ";
    out += Padded(program.objectNames[i], 15);
    AppendFixed(out, lon, 10, 4);
    out += "  ";
    AppendSignText(out, lon, 16);
    if (HasBodyData(s, i)) {
      AppendFixed(out, s.EclLatitude[i], 10, 4);
      if (HasEquatorial(s, i)) {
        AppendFixed(out, s.RightAscension[i], 12, 4);
        AppendFixed(out, s.Declination[i], 13, 4);
      } else {
        // Stands for the right ascension and declination columns, 12 + 13 characters, so that the
        // distance stays in its place.
        out.append(25, ' ');
      }
      AppendFixed(out, s.Distance[i], 12, 6);
    } else {
      // Stands for the four body columns, 10 + 12 + 13 + 12 characters. A change to any width
      // above has to be carried over to these blanks and to the heading line.
      out.append(47, ' ');
    }
    // 0 means no house to show, and the column is then left off.
    const int house = houses ? locator.HouseOf(lon, settings.NextHouseDegrees) : 0;
    if (house) AppendRightAligned(out, house, 7);
    // Trailing blanks off.
    out.erase(out.find_last_not_of(' ') + 1);
    out += "\n";
  }
  out += "cusps:";
  for (int h = 1; h <= 12; ++h) {
    const double c = s.Position[CuspObject(h)];
    out += c == NotComputed ? std::string(" -") : " " + FixedText(c, 0, 4);
  }
  return out + "\n";
}

void AppendChartJson(TextAppender& out, const Program& program, const ChartSlot& s, HouseStatus status) {
  const Settings& settings = program.settings;
  const bool houses = CuspsComputed(s);
  // Written through the appender's cursor: a database of records writes a million of these.
  // An item of a list: the comma before it (after the first), the value or null. The room for
  // both is made at once.
  const auto item = [&out](bool first, bool has, double v, int precision) {
    // One character more than a number needs, for the comma. The comma is written every time, but
    // for the first item the pointer stays put and the value overwrites it.
    char* p = out.Room(kFixedRoom + 1);
    *p = ',';
    p += first ? 0 : 1;
    if (has && v != NotComputed && std::isfinite(v)) {
      p = PutFixed(p, v, precision);
    } else {
      std::memcpy(p, "null", 4);
      p += 4;
    }
    out.MoveTo(p);
  };
  // A body's value where the body has it, null elsewhere.
  const auto bodies = [&](const auto& values, auto has, int precision) {
    for (int i = 0; i < kBodyCount; ++i) item(i == 0, has(s, i), values[static_cast<std::size_t>(i)], precision);
    // Closes the list itself, so the key that follows a call starts with a comma alone, whereas
    // the lists of positions, cusps and houses are closed by the next literal.
    out.Put(']');
  };
  out.Put("{\"T\":");
  out.Fixed(s.EpochT, 12);
  out.Put(",\"positions\":[");
  // Runs over every object, while the body lists stop at kBodyCount; the lists therefore differ in
  // length but share their indexes from 0.
  for (int i = 0; i < kObjectCount; ++i) item(i == 0, true, s.Position[static_cast<std::size_t>(i)], 6);
  out.Put("],\"latitudes\":[");
  bodies(s.EclLatitude, HasBodyData, 6);
  out.Put(",\"ra\":[");
  bodies(s.RightAscension, HasEquatorial, 6);
  out.Put(",\"dec\":[");
  bodies(s.Declination, HasEquatorial, 6);
  out.Put(",\"distances\":[");
  bodies(s.Distance, HasBodyData, 9);
  out.Put(",\"cusps\":[");
  for (int h = 1; h <= 12; ++h) item(h == 1, true, s.Position[static_cast<std::size_t>(CuspObject(h))], 6);
  out.Put("],\"houses\":[");
  const HouseLocator locator(s);
  for (int i = 0; i < kObjectCount; ++i) {
    if (i) out.Put(',');
    // The house is asked for only when all twelve cusps and the object's position exist; otherwise
    // the entry is null, which keeps the list aligned with the positions.
    const int house = houses && Computed(s, i) ? locator.HouseOf(s.Position[static_cast<std::size_t>(i)], settings.NextHouseDegrees) : 0;
    if (house)
      out.Integer(house);
    else
      out.Put("null");
  }
  out.Put("],\"day\":");
  if (houses)
    out.Put(IsDayChart(s, locator, settings.NextHouseDegrees) ? std::string_view("true") : std::string_view("false"));
  else
    out.Put("null");
  out.Put(",\"ephemeris\":");
  AppendJsonString(out, EphemerisMarkText(settings));
  out.Put(",\"name\":");
  if (PrintableAscii(s.Name))  // the same bytes in UTF-8
    AppendJsonString(out, s.Name);
  else
    AppendJsonString(out, cp866::TextToUtf8(s.Name));
  out.Put(",\"utc\":\"");
  // The room is reserved before the raw write, and MoveTo then makes the written characters part
  // of the text.
  char* const moment = out.Room(kIsoMomentRoom);
  out.MoveTo(PutIsoMoment(moment, s.EpochT));
  out.Put("\",\"latitude\":");
  out.Fixed(s.Latitude, 6);
  out.Put(",\"longitude\":");
  out.Fixed(s.Longitude, 6);
  out.Put(",\"house_system\":");
  out.Integer(settings.HouseSystem);
  out.Put(",\"house_status\":\"");
  out.Put(std::string_view(HouseStatusKey(status)));
  out.Put("\"}\n");
}

std::string ChartJson(const Program& program, const ChartSlot& s, HouseStatus status) {
  std::string text;
  {
    TextAppender out(text);
    AppendChartJson(out, program, s, status);
  }
  return text;
}

// Takes the house status from the program's slot; the overload above has it passed in and so also
// serves a chart held elsewhere.
std::string ChartText(const Program& program, int slot) {
  return ChartText(program, program.slots[slot], HouseStatusOfSlot(program, slot));
}

std::string ChartJson(const Program& program, int slot) {
  return ChartJson(program, program.slots[slot], HouseStatusOfSlot(program, slot));
}

std::string EphemerisHeader(const Program& program, BatchFormat format, const std::vector<int>& objects) {
  std::string out;
  switch (format) {
    case BatchFormat::Ics:  // the registry refuses it to the ephemeris before any run
    case BatchFormat::Text:
      // The heading is 19 characters wide, as is a moment with a four-digit year, and each name
      // then takes ten, like the numbers of AppendEphemerisRow.
      out = "ephemeris: " + EphemerisMarkText(program.settings) + "\ndate       time    ";
      for (int o : objects) out += Padded(" " + ObjectShortNames()[static_cast<std::size_t>(o)], 10);
      break;
    case BatchFormat::Csv:
      out = "T,utc";
      for (int o : objects) out += "," + Trimmed(ObjectShortNames()[static_cast<std::size_t>(o)]);
      break;
    case BatchFormat::Json: {
      out = "{\"ephemeris\":" + JsonString(EphemerisMarkText(program.settings)) + ",\"objects\":[";
      for (std::size_t k = 0; k < objects.size(); ++k) out += (k ? "," : "") + std::to_string(objects[k]);
      out += "],\"names\":[";
      for (std::size_t k = 0; k < objects.size(); ++k)
        out += (k ? "," : "") + JsonString(Trimmed(program.objectNames[static_cast<std::size_t>(objects[k])]));
      // Leaves the rows list open and returns past the trimming below, which is meant for the
      // padded text heading; EphemerisTrailer closes the list.
      return out + "],\"rows\":[\n";
    }
  }
  out.erase(out.find_last_not_of(' ') + 1);
  return out + "\n";
}

void AppendEphemerisRow(std::string& out, BatchFormat format, const ChartSlot& s, const std::vector<int>& objects,
                        bool first) {
  // Written through a cursor into the text: a million rows of a dozen numbers each.
  TextAppender row(out);
  const auto moment = [&row](double T) { row.MoveTo(PutIsoMoment(row.Room(kIsoMomentRoom), T)); };
  switch (format) {
    case BatchFormat::Ics:  // the registry refuses it to the ephemeris before any run
    case BatchFormat::Text:
      moment(s.EpochT);
      for (int o : objects) {
        if (!Computed(s, o)) {
          // Nine blanks and a dash fill the ten characters of a column.
          row.Put("         -");
          continue;
        }
        // Right-aligned in ten characters: the digits moved behind the spaces.
        constexpr int kWidth = 10;
        // The number is first written at the left, so the room must cover its longest form plus
        // the shift.
        char* const at = row.Room(kFixedRoom + kWidth);
        char* end = PutFixed(at, s.Position[o], 4);
        if (const auto length = end - at; length < kWidth) {
          // 352.3333 has 8 characters and moves right by 2. Source and target overlap, which
          // memmove allows and memcpy does not. A number of ten or more characters stays whole and
          // widens its row.
          std::memmove(at + (kWidth - length), at, static_cast<std::size_t>(length));
          std::memset(at, ' ', static_cast<std::size_t>(kWidth - length));
          end = at + kWidth;
        }
        row.MoveTo(end);
      }
      break;
    case BatchFormat::Csv:
      row.Fixed(s.EpochT, 10);
      row.Put(',');
      moment(s.EpochT);
      for (int o : objects) {
        row.Put(',');
        // The comma is already out, so a missing position leaves an empty field and later columns
        // keep their places.
        if (Computed(s, o)) row.Fixed(s.Position[o], 6);
      }
      break;
    case BatchFormat::Json:
      // JsonString of the moment is the moment itself: its characters need no escape.
      if (first)
        row.Put("{\"T\":");
      else
        row.Put(",\n{\"T\":");
      row.Fixed(s.EpochT, 10);
      row.Put(",\"utc\":\"");
      moment(s.EpochT);
      row.Put("\",\"positions\":[");
      for (std::size_t k = 0; k < objects.size(); ++k) {
        if (k) row.Put(',');
        const double v = s.Position[objects[k]];
        if (v == NotComputed || !std::isfinite(v))
          row.Put("null");
        else
          row.Fixed(v, 6);
      }
      row.Put("]}");
      // Skips the line end below: in JSON the next row or the trailer supplies it.
      return;
  }
  row.Put('\n');
}

std::string EphemerisRow(BatchFormat format, const ChartSlot& chart, const std::vector<int>& objects, bool first) {
  std::string out;
  AppendEphemerisRow(out, format, chart, objects, first);
  return out;
}

// Begins with the line end that the last JSON row left out. With no rows at all, header and
// trailer still join into an empty list.
std::string EphemerisTrailer(BatchFormat format) { return format == BatchFormat::Json ? "\n]}\n" : ""; }

}  // namespace nv::shell
