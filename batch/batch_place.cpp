// Resolving --place, --local and --zone through the atlas and the time-zone database.
#include "batch/batch_place.h"

#include <cmath>
#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "batch/batch_record.h"
#include "engine/calendar.h"
#include "engine/chart_slot.h"
#include "engine/packed.h"
#include "platform/files/cp866.h"
#include "platform/files/data_files.h"
#include "platform/files/text_fold.h"
#include "platform/time_zone.h"
#include "shell/atlas.h"
#include "shell/atlas_pick.h"
#include "shell/coordinate_zone.h"
#include "shell/database/record_line.h"
#include "shell/place_zone.h"

using nv::engine::BirthMoment, nv::engine::CalendarFields, nv::engine::CalendarMoment,
      nv::engine::JulianCenturies, nv::engine::SetCalendar, nv::engine::OneDay,
      nv::engine::PackedToDecimal;

namespace nv::shell {

namespace {

constexpr std::size_t kCandidatesShown = 10;
constexpr std::uint64_t kDwarfing = 10;  // a place ten times as large as the next of its name is meant

std::string Fixed(const char* format, double v) {
  char b[64];
  std::snprintf(b, sizeof b, format, v);
  return b;
}

std::string HoursText(double h) {
  const double a = std::abs(h);
  const int whole = static_cast<int>(a), minutes = static_cast<int>(std::lround((a - whole) * 60));
  std::string s = (h < 0 ? "-" : "+") + std::to_string(whole);
  if (minutes) s += Fixed(":%02.0f", minutes);
  return s;
}

std::string JsonText(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string PlaceText(const AtlasPlace& p) {
  std::string s = p.ListedName();
  const std::string_view region = p.RegionRu.empty() ? p.Region : p.RegionRu;
  const std::string_view country = p.CountryRu.empty() ? p.Country : p.CountryRu;
  if (!region.empty() && region != p.ShownName()) s += ", " + std::string(region);
  if (!country.empty()) s += ", " + std::string(country);
  return s + Fixed(" (%.4f", p.Latitude) + Fixed(", %.4f)", p.Longitude);
}

// "Киров" or "Киров, Кировская область": the name and, after a comma, the start of its region
// or country to tell places of one name apart.
std::optional<std::string> FindPlace(const std::string& typed, const AtlasPlace*& found) {
  const Atlas::Loaded& loaded = TheAtlas();
  if (loaded.atlas.empty())
    return "no atlas to look the place up in" + (loaded.Problems.empty() ? std::string() : ": " + loaded.Problems.front());
  const auto comma = typed.find(',');
  const std::string name = typed.substr(0, comma);
  std::string qualifier = comma == std::string::npos ? std::string() : plat::FoldForSearch(typed.substr(comma + 1));
  qualifier.erase(0, qualifier.find_first_not_of(' ') == std::string::npos ? qualifier.size()
                                                                             : qualifier.find_first_not_of(' '));
  auto qualifies = [&](std::size_t i) {
    if (qualifier.empty()) return true;
    const AtlasPlace& p = loaded.atlas[i];
    for (std::string_view f : {p.RegionRu, p.Region, p.CountryRu, p.Country, p.Code})
      if (plat::FoldForSearch(f).rfind(qualifier, 0) == 0) return true;
    return false;
  };
  std::vector<std::size_t> candidates;
  for (std::size_t i : loaded.atlas.Exact(name))
    if (qualifies(i)) candidates.push_back(i);
  const bool exact = !candidates.empty();
  if (!exact)
    for (std::size_t i : loaded.atlas.Match(name, 1000))
      if (qualifies(i)) candidates.push_back(i);
  // A former name and the town's own name are one town, listed once.
  std::vector<std::size_t> towns;
  for (std::size_t i : candidates) {
    const auto same = [&](std::size_t t) { return loaded.atlas[t].SameTown(loaded.atlas[i]); };
    if (std::none_of(towns.begin(), towns.end(), same)) towns.push_back(i);
  }
  candidates = std::move(towns);
  if (candidates.empty()) return "no place of the atlas is called \"" + typed + "\"";
  // One place; or, of the places of exactly that name, one that dwarfs the others (Moscow, not
  // Moscow in Idaho). A name matched only by its beginning is taken only when one town begins so.
  if (candidates.size() == 1 ||
      (exact && loaded.atlas[candidates[0]].Population >=
                    kDwarfing * std::max<std::uint64_t>(1, loaded.atlas[candidates[1]].Population))) {
    found = &loaded.atlas[candidates.front()];
    return std::nullopt;
  }
  const AtlasPlace& first = loaded.atlas[candidates[0]];
  std::string_view hint = first.RegionRu.empty() ? first.Region : first.RegionRu;
  if (hint.empty() || hint == first.ShownName()) hint = first.CountryRu.empty() ? first.Country : first.CountryRu;
  std::string text = "\"" + typed + "\" " + (exact ? "is " : "begins the names of ") + std::to_string(candidates.size()) +
                     " places; name one " + (exact ? "" : "in full or ") +
                     "with its region or country after a comma, e.g. --place \"" +
                     std::string(first.ShownName()) + ", " + std::string(hint) + "\":";
  for (std::size_t k = 0; k < candidates.size() && k < kCandidatesShown; ++k)
    text += "\n    " + PlaceText(loaded.atlas[candidates[k]]);
  if (candidates.size() > kCandidatesShown) text += "\n    ...";
  return text;
}

// A packed angle d.mmss within ±limit degrees whose minutes and seconds are below 60.
bool ReadPackedDegrees(const std::string& text, double limit, double& decimal) {
  double packed = 0;
  if (!ReadBatchNumber(text, packed)) return false;
  const double a = std::abs(packed);
  const double mmss = std::round((a - std::floor(a)) * 1e6) / 1e2;  // 59.5730 → 5730
  if (std::floor(mmss / 100) >= 60 || std::fmod(mmss, 100) >= 60) return false;
  decimal = PackedToDecimal(packed);
  return std::abs(decimal) <= limit;
}

std::optional<std::string> ReadAt(const std::string& at, double& latitude, double& longitude) {
  const auto comma = at.find(',');
  if (comma == std::string::npos || !ReadPackedDegrees(at.substr(0, comma), 90, latitude) ||
      !ReadPackedDegrees(at.substr(comma + 1), 180, longitude))
    return "--at \"" + at + "\" is not a latitude and longitude LAT,LON in packed degrees d.mmss (north and east +), "
           "e.g. --at 59.57,30.19";
  return std::nullopt;
}

std::string KmText(double km) { return Fixed(km < 10 ? "%.1f km" : "%.0f km", km); }

}  // namespace

std::optional<std::string> ResolveBatchPlace(BatchCommonOptions& common) {
  if (common.at && common.place) return "give the place either by its name (--place) or by its coordinates (--at), not both";
  if (!common.place && !common.local && !common.zone && !common.at) return std::nullopt;
  if (common.zone && !common.local) return "--zone is the time zone of --local: give --local D.M.Y.hh:mmss too";

  // What the record gives: a name, a Greenwich moment, a place.
  std::string name = "NonName";
  const std::string record = cp866::FromUtf8(common.record);
  const RecordLineRead read = record.empty() ? RecordLineRead{.fault = RecordLineFault::Date}
                                             : ParseRecordLine(RecordMoment(record).empty() ? RecordName(record)
                                                                                            : RecordMoment(record));
  const bool momentInRecord = read.ok();
  int year = read.year, month = read.month, day = read.day;
  double hours = read.hours, latitude = read.latitude, longitude = read.longitude;
  if (!record.empty()) {
    if (!RecordMoment(record).empty() || momentInRecord) {
      if (!momentInRecord) return std::nullopt;  // the command itself says what is wrong with it
      if (common.local) return "give the moment either in RECORD (Greenwich time) or with --local, not both";
      if (!RecordMoment(record).empty()) name = RecordName(record);
    } else {
      if (!common.local)
        return "\"" + common.record + "\" has no moment: give RECORD (a Greenwich moment) or --local D.M.Y.hh:mmss";
      name = record;  // a bare name beside --local
    }
  } else if (!common.local) {
    return std::string("give RECORD (a Greenwich moment) or --local D.M.Y.hh:mmss with ") + (common.at ? "--at" : "--place");
  }

  const AtlasPlace* place = nullptr;
  if (common.place)
    if (auto problem = FindPlace(*common.place, place)) return problem;
  if (place) latitude = place->Latitude, longitude = place->Longitude;
  // Coordinates: the zone of the nearest town of the atlas, when --local needs one.
  std::string note, json;
  std::optional<CoordinateZone> nearby;
  if (common.at) {
    if (auto problem = ReadAt(*common.at, latitude, longitude)) return problem;
    note = "coordinates " + Fixed("(%.4f", latitude) + Fixed(", %.4f)", longitude);
    json = "\"latitude\":" + Fixed("%.6f", latitude) + ",\"longitude\":" + Fixed("%.6f", longitude);
    // The tables of a RECORD's moment are written in that zone too; without an atlas they stay in UT.
    if (!common.zone) {
      const Atlas::Loaded& loaded = TheAtlas();
      nearby = ZoneOfCoordinates(loaded.atlas, latitude, longitude);
      if (!nearby->found && common.local)
        return "no atlas to find the zone of the coordinates in; name the zone with --zone" +
               (loaded.Problems.empty() ? std::string() : ": " + loaded.Problems.front());
      if (!nearby->found) nearby.reset();
    }
  }
  std::string zoneName = common.zone ? *common.zone
                         : place     ? std::string(place->Zone)
                         : nearby    ? std::string(nearby->nearest.place->Zone)
                                     : std::string();
  if (common.zone && !plat::ZoneKnown(*common.zone))
    return "the time zone \"" + *common.zone + "\" is not in the system's time-zone database (" +
           plat::ZoneDatabaseDir() + "); name it as Area/City, e.g. Europe/Moscow";

  if (common.zone || place || nearby) {
    common.localZone = BatchCommonOptions::Zone{zoneName, common.zone || !place ? std::nullopt : place->FixedHours, longitude};
  }
  if (place) {
    note = "place " + PlaceText(*place);
    json = "\"name\":" + JsonText(place->ListedName()) + ",\"latitude\":" + Fixed("%.6f", latitude) +
           ",\"longitude\":" + Fixed("%.6f", longitude);
  }
  if (common.local) {
    const BatchMomentReading typed = ReadBatchMoment(cp866::FromUtf8(*common.local));
    if (!typed.moment) return MomentOptionProblem("--local", *common.local);
    year = typed.moment->year, month = typed.moment->month, day = typed.moment->day;
    const double localHours = typed.moment->hours;
    if (!place && !common.zone && !nearby) return "--local needs --place, --at or --zone to know the time zone";
    PlaceCorrection c;
    if (nearby) {
      const CoordinateZone::Town& town = nearby->nearest;
      note += "; the zone of the nearest town " + std::string(town.place->ShownName()) + " (" + KmText(town.Km) + ")";
      json += ",\"nearest_town\":" + JsonText(std::string(town.place->ShownName())) +
              ",\"nearest_km\":" + Fixed("%.1f", town.Km) + ",\"zones_within_100_km\":[";
      for (std::size_t k = 0; k < nearby->zones.size(); ++k)
        json += (k ? "," : "") + JsonText(std::string(nearby->zones[k].place->Zone));
      json += "]";
      if (nearby->Mixed()) {
        std::string towns;
        for (const CoordinateZone::Town& z : nearby->zones)
          towns += (towns.empty() ? "" : ", ") + std::string(z.place->Zone) + " (" + std::string(z.place->ShownName()) +
                   ", " + KmText(z.Km) + ")";
        common.placeWarning = "the towns within 100 km of the coordinates keep different time zones: " + towns +
                              "; the nearest one's is taken, name another with --zone";
      }
    }
    if (common.zone || !place) {
      AtlasPlace zoneOnly;
      zoneOnly.Zone = zoneName;
      zoneOnly.Longitude = longitude;
      c = CorrectionAt(zoneOnly, year, month, day, localHours);
    } else {
      c = CorrectionAt(*place, year, month, day, localHours);
      if (place->FixedHours) zoneName = "fixed " + HoursText(*place->FixedHours);
    }
    using plat::ZoneAnswer;
    if (c.answer == ZoneAnswer::UnknownZone)
      return "the time zone \"" + zoneName + "\" of the place is not in the system's time-zone database (" +
             plat::ZoneDatabaseDir() + ")";
    if (c.answer == ZoneAnswer::Skipped || c.answer == ZoneAnswer::Repeated) {
      const double T = JulianCenturies(year, month, day, localHours);
      BirthMoment a, b;
      a.EpochT = T - c.ZoneHours / 24.0 * OneDay;
      b.EpochT = T - c.OtherHours / 24.0 * OneDay;
      return "the local time " + *common.local + " in " + zoneName +
             (c.answer == ZoneAnswer::Skipped ? " does not exist (the clocks were put forward over it)"
                                              : " happened twice (the clocks were put back)") +
             ": with the correction " + HoursText(c.ZoneHours) + " it is the Greenwich moment " + FormatRecordLine(a) +
             ", with " + HoursText(c.OtherHours) + " it is " + FormatRecordLine(b) +
             "; give the one you mean as RECORD (with --place for the place)";
    }
    const bool meanTime = c.answer == ZoneAnswer::LocalMeanTime;
    const double T = JulianCenturies(year, month, day, localHours) - c.ZoneHours / 24.0 * OneDay;
    const CalendarMoment greenwich = CalendarFields(T);
    year = greenwich.year, month = greenwich.month, day = greenwich.day, hours = greenwich.hours;
    note += (note.empty() ? "" : "; ") + std::string("zone ") + zoneName + " " +
            (meanTime ? "local mean time " + Fixed("%+.4f h", c.ZoneHours) + " (no zone kept then)"
                      : HoursText(c.ZoneHours) + " h" + (c.Abbrev.empty() ? "" : " (" + c.Abbrev + ")")) +
            "; local " + *common.local;
    json += (json.empty() ? "" : ",") + std::string("\"zone\":") + JsonText(zoneName) +
            ",\"zone_hours\":" + Fixed("%.6f", c.ZoneHours) + ",\"zone_abbrev\":" + JsonText(c.Abbrev) +
            ",\"local_mean_time\":" + (meanTime ? "true" : "false") + ",\"local\":" + JsonText(*common.local);
  }

  BirthMoment moment;
  SetCalendar(moment, {year, month, day, hours});
  moment.Latitude = latitude, moment.Longitude = longitude;
  std::string line = FormatRecordLine(moment);
  if (latitude == 0 && longitude == 0) line += "(0,0)";
  common.record = cp866::TextToUtf8(name + " " + line);
  common.placeNote = note;
  common.placeJson = "{" + json + "}";
  return std::nullopt;
}

}  // namespace nv::shell
