// Writing charts and ephemerides for the batch command line.
#include "batch/batch_output.h"

#include "shell/ephemeris_choice.h"

#include <cmath>
#include <cstdio>

#include "engine/calendar.h"
#include "engine/chart_objects.h"
#include "engine/chart_slot.h"
#include "engine/houses.h"
#include "platform/files/cp866.h"
#include "settings/settings.h"
#include "shell/chart_compute.h"
#include "shell/number_text.h"
#include "shell/program.h"

using nv::engine::CalendarFromCenturies, nv::engine::CalendarMoment, nv::engine::ChartSlot,
      nv::engine::CuspObject, nv::engine::HouseLocator,
      nv::engine::HouseStatus, nv::engine::IsDayChart, nv::engine::NotComputed,
      nv::engine::ObjectShortNames, nv::engine::OneDay, nv::engine::Pluto,
      nv::engine::kBodyCount, nv::engine::kObjectCount;

namespace nv::shell {

namespace {

using nv::operator""_cp;

const char* const kSignNames[12] = {"Овен", "Телец", "Близнецы", "Рак", "Лев", "Дева",
                                    "Весы", "Скорпион", "Стрелец", "Козерог", "Водолей", "Рыбы"};

std::string HouseSystemName(int system) {
  static const std::string_view kNames[8] = {
      "ТОПОЦЕНТРИЧЕСКАЯ"_cp, "ПЛАЦИДУС"_cp, "РЕГИМОНТАНУС"_cp, "КАМПАНУС"_cp, "КОХ"_cp,
      "РАВНОДОМНАЯ ОТНОСИТЕЛЬНО - ASC"_cp, "РАВНОДОМНАЯ ОТНОСИТЕЛЬНО - MC"_cp, "СОЛНЕЧНАЯ"_cp};
  return cp866::TextToUtf8(kNames[system & 7]);
}

const char* HouseStatusKey(HouseStatus s) {
  switch (s) {
    case HouseStatus::Ok: return "ok";
    case HouseStatus::KochNoAscensionalDifference: return "koch-no-ascensional-difference";
    case HouseStatus::PlacidusNoSemiArc: return "placidus-no-semi-arc";
    case HouseStatus::SunNotComputed: return "sun-not-computed";
  }
  return "ok";
}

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
  if (cp.size() < width) cp.append(width - cp.size(), ' ');
  return cp866::TextToUtf8(cp);
}

std::string Trimmed(const std::string& cp) {
  std::size_t a = cp.find_first_not_of(' '), b = cp.find_last_not_of(' ');
  return a == std::string::npos ? std::string() : cp866::TextToUtf8(cp.substr(a, b - a + 1));
}

// "22°20' Рыбы": degrees and minutes within the sign.
std::string SignText(double lon) {
  const int sign = static_cast<int>(lon / 30) % 12;
  double within = lon - sign * 30;
  int deg = static_cast<int>(within);
  int min = static_cast<int>(std::lround((within - deg) * 60));
  if (min == 60) {
    min = 0;
    ++deg;
  }
  char buf[64];
  std::snprintf(buf, sizeof buf, "%2d°%02d' %s", deg, min, kSignNames[sign]);
  return buf;
}

bool Computed(const ChartSlot& s, int object) { return s.Position[object] != NotComputed; }
// Latitude and distance come with every fresh body position; RA and declination only for
// requested bodies. Object 10 (the Ascendant) has none of them.
bool HasBodyData(const ChartSlot& s, int i) { return i <= Pluto && Computed(s, i); }
bool HasEquatorial(const ChartSlot& s, int i) { return HasBodyData(s, i) && s.ObjectOn[i] != 0; }

bool CuspsComputed(const ChartSlot& s) {
  for (int h = 1; h <= 12; ++h)
    if (!Computed(s, CuspObject(h))) return false;
  return true;
}

}  // namespace

// A value or null in JSON.
std::string JsonNumber(double v, int precision) {
  return v == NotComputed || !std::isfinite(v) ? "null" : FixedText(v, 0, precision);
}

std::string JsonString(const std::string& utf8) {
  std::string out = "\"";
  for (char c : utf8) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned char>(c));
      out += buf;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

void AppendIsoMoment(std::string& out, double T) {
  // Rounded to the second through the calendar, so that 59.6 s carries into the minute.
  const CalendarMoment m = CalendarFromCenturies(T + OneDay / 86400.0 / 2);
  const long seconds = static_cast<long>(m.hours * 3600.0);
  if (m.year >= 1000 && m.year <= 9999 && seconds >= 0 && seconds < 100 * 3600) {
    // The usual years: the 19 characters put in place at once (an ephemeris writes one a row).
    const auto two = [](char* p, long n) {
      p[0] = static_cast<char>('0' + n / 10);
      p[1] = static_cast<char>('0' + n % 10);
    };
    char text[19] = {0, 0, 0, 0, '-', 0, 0, '-', 0, 0, ' ', 0, 0, ':', 0, 0, ':', 0, 0};
    two(text, m.year / 100);
    two(text + 2, m.year % 100);
    two(text + 5, m.month);
    two(text + 8, m.day);
    two(text + 11, seconds / 3600);
    two(text + 14, seconds / 60 % 60);
    two(text + 17, seconds % 60);
    out.append(text, sizeof text);
    return;
  }
  AppendInteger(out, m.year);
  out += '-';
  AppendInteger(out, m.month, 2);
  out += '-';
  AppendInteger(out, m.day, 2);
  out += ' ';
  AppendInteger(out, seconds / 3600, 2);
  out += ':';
  AppendInteger(out, seconds / 60 % 60, 2);
  out += ':';
  AppendInteger(out, seconds % 60, 2);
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
  const HouseLocator locator(s);
  out += "houses: " + HouseSystemName(settings.HouseSystem);
  if (houses) out += std::string("   ") + (IsDayChart(s, locator, settings.NextHouseDegrees) ? "day chart" : "night chart");
  out += "\nephemeris: " + EphemerisMarkText(settings) + "\n";
  out += HouseStatusNote(status);
  out += " #  object          longitude  in sign           latitude  right asc.  declination    distance  house\n";
  for (int i = 0; i < kObjectCount; ++i) {
    if (!Computed(s, i)) continue;
    const double lon = s.Position[i];
    char head[16];
    std::snprintf(head, sizeof head, "%2d  ", i);
    out += head + Padded(program.objectNames[i], 15) + FixedText(lon, 10, 4) + "  " + Padded(cp866::FromUtf8(SignText(lon)), 16);
    if (HasBodyData(s, i)) {
      out += FixedText(s.EclLatitude[i], 10, 4);
      out += HasEquatorial(s, i) ? FixedText(s.RightAscension[i], 12, 4) + FixedText(s.Declination[i], 13, 4)
                                 : std::string(25, ' ');
      out += FixedText(s.Distance[i], 12, 6);
    } else {
      out += std::string(47, ' ');
    }
    const int house = houses ? locator.HouseOf(lon, settings.NextHouseDegrees) : 0;
    if (house) out += FixedText(house, 7, 0);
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

std::string ChartJson(const Program& program, const ChartSlot& s, HouseStatus status) {
  const Settings& settings = program.settings;
  const bool houses = CuspsComputed(s);
  // Written into one text as it goes: a database of records writes a million of these.
  std::string out;
  out.reserve(1600);
  auto number = [&out](double v, int precision) {
    if (v == NotComputed || !std::isfinite(v))
      out += "null";
    else
      AppendFixed(out, v, precision);
  };
  auto list = [&out](const char* name, int n, auto value) {
    out += name;
    out += '[';
    for (int i = 0; i < n; ++i) {
      if (i) out += ',';
      value(i);
    }
    out += ']';
  };
  out += "{\"T\":";
  AppendFixed(out, s.EpochT, 12);
  list(",\"positions\":", kObjectCount, [&](int i) { number(s.Position[i], 6); });
  list(",\"latitudes\":", kBodyCount, [&](int i) { HasBodyData(s, i) ? number(s.EclLatitude[i], 6) : void(out += "null"); });
  list(",\"ra\":", kBodyCount, [&](int i) { HasEquatorial(s, i) ? number(s.RightAscension[i], 6) : void(out += "null"); });
  list(",\"dec\":", kBodyCount, [&](int i) { HasEquatorial(s, i) ? number(s.Declination[i], 6) : void(out += "null"); });
  list(",\"distances\":", kBodyCount, [&](int i) { HasBodyData(s, i) ? number(s.Distance[i], 9) : void(out += "null"); });
  list(",\"cusps\":", 12, [&](int h) { number(s.Position[CuspObject(h + 1)], 6); });
  const HouseLocator locator(s);
  list(",\"houses\":", kObjectCount, [&](int i) {
    const int house = houses && Computed(s, i) ? locator.HouseOf(s.Position[i], settings.NextHouseDegrees) : 0;
    if (house)
      AppendInteger(out, house);
    else
      out += "null";
  });
  out += ",\"day\":";
  out += houses ? (IsDayChart(s, locator, settings.NextHouseDegrees) ? "true" : "false") : "null";
  out += ",\"ephemeris\":" + JsonString(EphemerisMarkText(settings));
  out += ",\"name\":" + JsonString(cp866::TextToUtf8(s.Name));
  out += ",\"utc\":\"";
  AppendIsoMoment(out, s.EpochT);
  out += "\",\"latitude\":";
  AppendFixed(out, s.Latitude, 6);
  out += ",\"longitude\":";
  AppendFixed(out, s.Longitude, 6);
  out += ",\"house_system\":";
  AppendInteger(out, settings.HouseSystem);
  out += ",\"house_status\":\"";
  out += HouseStatusKey(status);
  out += "\"}\n";
  return out;
}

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
      return out + "],\"rows\":[\n";
    }
  }
  out.erase(out.find_last_not_of(' ') + 1);
  return out + "\n";
}

void AppendEphemerisRow(std::string& out, BatchFormat format, const ChartSlot& s, const std::vector<int>& objects,
                        bool first) {
  switch (format) {
    case BatchFormat::Ics:  // the registry refuses it to the ephemeris before any run
    case BatchFormat::Text:
      AppendIsoMoment(out, s.EpochT);
      for (int o : objects) {
        if (Computed(s, o)) {
          AppendFixed(out, s.Position[o], 10, 4);
        } else {
          out += "         -";
        }
      }
      break;
    case BatchFormat::Csv:
      AppendFixed(out, s.EpochT, 10);
      out += ',';
      AppendIsoMoment(out, s.EpochT);
      for (int o : objects) {
        out += ',';
        if (Computed(s, o)) AppendFixed(out, s.Position[o], 6);
      }
      break;
    case BatchFormat::Json:
      // JsonString of the moment is the moment itself: its characters need no escape.
      out += first ? "{\"T\":" : ",\n{\"T\":";
      AppendFixed(out, s.EpochT, 10);
      out += ",\"utc\":\"";
      AppendIsoMoment(out, s.EpochT);
      out += "\",\"positions\":[";
      for (std::size_t k = 0; k < objects.size(); ++k) {
        if (k) out += ',';
        const double v = s.Position[objects[k]];
        if (v == NotComputed || !std::isfinite(v)) {
          out += "null";
        } else {
          AppendFixed(out, v, 6);
        }
      }
      out += "]}";
      return;
  }
  out += '\n';
}

std::string EphemerisRow(BatchFormat format, const ChartSlot& chart, const std::vector<int>& objects, bool first) {
  std::string out;
  AppendEphemerisRow(out, format, chart, objects, first);
  return out;
}

std::string EphemerisTrailer(BatchFormat format) { return format == BatchFormat::Json ? "\n]}\n" : ""; }

}  // namespace nv::shell
