// The batch command line with the atlas: --place, --local and --zone give the same chart as
// the record they stand for, and every way they can fail is said.
#include <gtest/gtest.h>

#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "tests/batch/batch_run.h"

namespace nv::shell {
namespace {

std::string JsonMember(const std::string& json, const std::string& key) {
  std::smatch m;
  if (!std::regex_search(json, m, std::regex("\"" + key + "\":(\\[[^\\]]*\\]|\"[^\"]*\"|[^,}]*)"))) return {};
  return m[1].str();
}

TEST(BatchPlace, LocalTimeAtAnAtlasPlaceGivesTheChartOfItsGreenwichRecord) {
  // Novosibirsk kept +7 hours in the winter of 1973; the atlas has it at 55.0415 N 82.9346 E,
  // that is 55°02'29" and 82°56'05" as a record writes it.
  const BatchRun local = Batch({"--chart", "--place", "Новосибирск", "--local", "12.3.1973.21:4324", "--json"});
  ASSERT_EQ(local.code, 0) << local.err;
  const BatchRun greenwich = Batch({"--chart", "NonName 12.3.1973.14:4324(55.0229,82.5605)", "--json"});
  ASSERT_EQ(greenwich.code, 0) << greenwich.err;
  EXPECT_EQ(JsonMember(local.out, "positions"), JsonMember(greenwich.out, "positions"));
  EXPECT_EQ(JsonMember(local.out, "utc"), "\"1973-03-12 14:43:24\"");
  EXPECT_EQ(JsonMember(local.out, "zone"), "\"Asia/Novosibirsk\"");
  EXPECT_EQ(JsonMember(local.out, "zone_hours"), "7.000000");
  EXPECT_EQ(JsonMember(local.out, "local_mean_time"), "false");
  EXPECT_NE(local.err.find("zone Asia/Novosibirsk +7 h"), std::string::npos) << local.err;
}

TEST(BatchPlace, SummerTimeZonesAndMeanTime) {
  struct Case {
    std::vector<std::string> args;
    std::string utc, errPart;
  };
  const Case cases[] = {
      {{"--chart", "--place", "Москва", "--local", "1.7.1985.12:00", "--json"}, "\"1985-07-01 08:00:00\"", "+4 h (MSD)"},
      {{"--chart", "--place", "Москва", "--local", "1.1.1985.12:00", "--json"}, "\"1985-01-01 09:00:00\"", "+3 h (MSK)"},
      {{"--chart", "--place", "novosibirsk", "--local", "1.7.1985.12:00", "--json"}, "\"1985-07-01 04:00:00\"", "+8 h"},
      // Before the zones: the place's own mean time, 37.6156° / 15 = 2 h 30 min 28 s.
      {{"--chart", "--place", "Москва", "--local", "1.6.1850.12:00", "--json"}, "\"1850-06-01 09:29:32\"", "local mean time"},
      // A zone named directly, for the record's place.
      {{"--chart", "Ivan", "--zone", "Asia/Vladivostok", "--local", "1.7.2012.12:00", "--json"}, "\"2012-07-01 01:00:00\"", "+11 h"},
      // "Kirov" is both the regional centre and a town in Kaluga oblast a tenth of its size.
      {{"--chart", "--place", "Киров, Калужская", "--local", "1.1.2000.12:00", "--json"}, "\"2000-01-01 09:00:00\"", "54.0669"},
      // --place alone with a Greenwich record replaces only the place.
      {{"--chart", "Ivan 1.7.1985.9:00", "--place", "Москва", "--json"}, "\"1985-07-01 09:00:00\"", "Москва"},
  };
  for (const Case& c : cases) {
    const BatchRun r = Batch(c.args);
    ASSERT_EQ(r.code, 0) << c.args[2] << c.args[4] << ": " << r.err;
    EXPECT_EQ(JsonMember(r.out, "utc"), c.utc) << c.args[4];
    EXPECT_NE(r.err.find(c.errPart), std::string::npos) << r.err;
  }
}

// Names on older birth certificates: each former name finds its town, said with the town's
// name now, never a town whose name merely begins so (Ленинград is not Ленинградская).
TEST(BatchPlace, FormerNamesOfTownsFindTheTown) {
  struct Case {
    const char* typed;
    const char* listed;
    const char* where;  // the town's coordinates as the note gives them
  };
  const Case cases[] = {
      {"Ленинград", "Ленинград (Санкт-Петербург)", "(59.9386, 30.3141)"},
      {"Петроград", "Петроград (Санкт-Петербург)", "(59.9386, 30.3141)"},
      {"Свердловск", "Свердловск (Екатеринбург)", "(56.8519, 60.6122)"},
      {"Горький", "Горький (Нижний Новгород)", "(56.3287, 44.0020)"},
      {"Куйбышев", "Куйбышев (Самара)", "(53.2001, 50.1500)"},
      {"Калинин", "Калинин (Тверь)", "(56.8584, 35.9006)"},
      {"Сталинград", "Сталинград (Волгоград)", "(48.7194, 44.5018)"},
      {"Царицын", "Царицын (Волгоград)", "(48.7194, 44.5018)"},
      {"Молотов", "Молотов (Пермь)", "(58.0105, 56.2502)"},
      {"Чкалов", "Чкалов (Оренбург)", "(51.7727, 55.0988)"},
      {"Кёнигсберг", "Кёнигсберг (Калининград)", "(54.7065, 20.5110)"},
      {"Устинов", "Устинов (Ижевск)", "(56.8498, 53.2045)"},
      {"Брежнев", "Брежнев (Набережные Челны)", "(55.7255, 52.4112)"},
      {"Орджоникидзе", "Орджоникидзе (Владикавказ)", "(43.0367, 44.6678)"},
      {"Дзауджикау", "Дзауджикау (Владикавказ)", "(43.0367, 44.6678)"},
      {"Симбирск", "Симбирск (Ульяновск)", "(54.3282, 48.3866)"},
      {"Вятка", "Вятка (Киров)", "(58.5966, 49.6601)"},
      {"Новониколаевск", "Новониколаевск (Новосибирск)", "(55.0415, 82.9346)"},
      {"Сталинск", "Сталинск (Новокузнецк)", "(53.7557, 87.1099)"},
      {"Екатеринодар", "Екатеринодар (Краснодар)", "(45.0448, 38.9760)"},
      {"Андропов", "Андропов (Рыбинск)", "(58.0446, 38.8426)"},
      {"Щербаков", "Щербаков (Рыбинск)", "(58.0446, 38.8426)"},
      {"Черненко", "Черненко (Шарыпово)", "(55.5403, 89.2008)"},
      {"Загорск", "Загорск (Сергиев Посад)", "(56.3000, 38.1333)"},
      {"Ворошилов", "Ворошилов (Уссурийск)", "(43.8029, 131.9458)"},
      {"Молотовск", "Молотовск (Северодвинск)", "(64.5635, 39.8302)"},
      {"Ворошиловск", "Ворошиловск (Ставрополь)", "(45.0428, 41.9734)"},
      {"Усть-Сысольск", "Усть-Сысольск (Сыктывкар)", "(61.6640, 50.8150)"},
      {"Краснококшайск", "Краснококшайск (Йошкар-Ола)", "(56.6388, 47.8908)"},
      {"Петровск-Порт", "Петровск-Порт (Махачкала)", "(42.9764, 47.5024)"},
      {"Фрунзе", "Фрунзе (Бишкек)", "(42.8700, 74.5900)"},
      {"Пишпек", "Пишпек (Бишкек)", "(42.8700, 74.5900)"},
      {"Пржевальск", "Пржевальск (Каракол)", "(42.4907, 78.3936)"},
      {"Алма-Ата", "Алма-Ата (Алматы)", "(43.2500, 76.9167)"},
      {"Верный", "Верный (Алматы)", "(43.2500, 76.9167)"},
      {"Целиноград", "Целиноград (Нур-Султан)", "(51.1801, 71.4460)"},
      {"Акмолинск", "Акмолинск (Нур-Султан)", "(51.1801, 71.4460)"},
      {"Акмола", "Акмола (Нур-Султан)", "(51.1801, 71.4460)"},
      {"Кокчетав", "Кокчетав (Кокшетау)", "(53.2833, 69.4000)"},
      {"Семипалатинск", "Семипалатинск (Семей)", "(50.4267, 80.2667)"},
      {"Гурьев", "Гурьев (Атырау)", "(47.1167, 51.8833)"},
      {"Актюбинск", "Актюбинск (Актобе)", "(50.2797, 57.2072)"},
      {"Шевченко", "Шевченко (Актау)", "(43.6481, 51.1722)"},
      {"Джамбул", "Джамбул (Тараз)", "(42.9000, 71.3667)"},
      {"Чимкент", "Чимкент (Шымкент)", "(42.3000, 69.6000)"},
      {"Кзыл-Орда", "Кзыл-Орда (Кызылорда)", "(44.8528, 65.5092)"},
      {"Сталинабад", "Сталинабад (Душанбе)", "(38.5358, 68.7790)"},
      {"Ленинабад", "Ленинабад (Худжанд)", "(40.2826, 69.6222)"},
      {"Сталино", "Сталино (Донецк)", "(48.0230, 37.8022)"},
      {"Юзовка", "Юзовка (Донецк)", "(48.0230, 37.8022)"},
      {"Ворошиловград", "Ворошиловград (Луганск)", "(48.5671, 39.3171)"},
      {"Днепропетровск", "Днепропетровск (Днепр)", "(48.4666, 35.0407)"},
      {"Екатеринослав", "Екатеринослав (Днепр)", "(48.4666, 35.0407)"},
      {"Жданов", "Жданов (Мариуполь)", "(47.0951, 37.5413)"},
      {"Кировоград", "Кировоград (Кропивницкий)", "(48.5083, 32.2662)"},
      {"Проскуров", "Проскуров (Хмельницкий)", "(49.4183, 26.9794)"},
      {"Станислав", "Станислав (Ивано-Франковск)", "(48.9231, 24.7125)"},
      {"Днепродзержинск", "Днепродзержинск (Каменское)", "(48.5172, 34.6062)"},
      {"Артёмовск", "Артёмовск (Бахмут)", "(48.5944, 37.9998)"},
      {"Ленинакан", "Ленинакан (Гюмри)", "(40.7942, 43.8453)"},
      {"Кировабад", "Кировабад (Гянджа)", "(40.6828, 46.3606)"},
      {"Красноводск", "Красноводск (Туркменбашы)", "(40.0222, 52.9552)"},
      {"Чарджоу", "Чарджоу (Туркменабад)", "(39.0733, 63.5786)"},
      {"Ташауз", "Ташауз (Дашогуз)", "(41.8362, 59.9666)"},
      {"Тифлис", "Тифлис (Тбилиси)", "(41.6941, 44.8337)"},
      {"Вильно", "Вильно (Вильнюс)", "(54.6892, 25.2798)"},
      // Latin former names, and the case of the letters ignored
      {"Leningrad", "Ленинград (Санкт-Петербург)", "(59.9386, 30.3141)"},
      {"Sverdlovsk", "Свердловск (Екатеринбург)", "(56.8519, 60.6122)"},
      {"königsberg", "Кёнигсберг (Калининград)", "(54.7065, 20.5110)"},
      {"ФРУНЗЕ", "Фрунзе (Бишкек)", "(42.8700, 74.5900)"},
  };
  static_assert(std::size(cases) >= 40);
  for (const Case& c : cases) {
    const BatchRun r = Batch({"--chart", "--place", c.typed, "--local", "1.1.1980.12:00", "--json"});
    ASSERT_EQ(r.code, 0) << c.typed << ": " << r.err;
    EXPECT_NE(r.err.find(std::string("place ") + c.listed + ", "), std::string::npos) << c.typed << ": " << r.err;
    EXPECT_NE(r.err.find(c.where), std::string::npos) << c.typed << ": " << r.err;
    const auto place = r.out.find("\"place\":");
    ASSERT_NE(place, std::string::npos) << r.out;
    EXPECT_EQ(JsonMember(r.out.substr(place), "name"), std::string("\"") + c.listed + "\"") << c.typed;
  }
}

// A name matched only by its first letters is taken when exactly one town begins so; otherwise
// the candidates are listed and nothing is computed.
TEST(BatchPlace, ANameMatchedByItsBeginningIsTakenOnlyWhenOneTownBeginsSo) {
  struct Case {
    const char* typed;
    int code;
    std::vector<std::string> errParts;
  };
  const Case cases[] = {
      {"Ленинг", 2, {"\"Ленинг\" begins the names of 2 places", "Ленинград (Санкт-Петербург)", "Ленинградская"}},
      {"Свердл", 2, {"begins the names of", "Свердловск (Екатеринбург)", "Луганская область"}},
      {"Новгород", 2, {"begins the names of", "Нижний Новгород", "Великий Новгород"}},
      {"Калинингр", 0, {"place Калининград, Калининградская область", "(54.7065, 20.5110)"}},
      {"Moskv", 2, {"begins the names of 2 places", "Москва, Россия (55.7522, 37.6156)", "Айдахо"}},
      {"Moskva", 0, {"place Москва, Россия (55.7522, 37.6156)"}},  // whole: Moscow dwarfs Moscow, Idaho
      {"Nizhniy Novgorod", 0, {"place Нижний Новгород, Нижегородская область"}},
      // a former name and its town's name now, begun alike, are one town
      {"Кировака", 0, {"place Кировакан, Лорийская область, Армения"}},
  };
  for (const Case& c : cases) {
    const BatchRun r = Batch({"--chart", "--place", c.typed, "--local", "1.1.1980.12:00"});
    EXPECT_EQ(r.code, c.code) << c.typed << ": " << r.err;
    for (const std::string& part : c.errParts) EXPECT_NE(r.err.find(part), std::string::npos) << part << " not in: " << r.err;
    if (c.code != 0) {
      EXPECT_TRUE(r.out.empty()) << c.typed;
    }
  }
}

// A place not in the atlas, given by its coordinates: --local takes the zone of the nearest town,
// says which with its distance, and warns where towns within 100 km keep other zones.
TEST(BatchPlace, CoordinatesTakeTheZoneOfTheNearestTown) {
  struct Case {
    std::vector<std::string> args;
    std::string utc, nearest;
    std::vector<std::string> errParts;
    bool warns;
  };
  const Case cases[] = {
      {{"--chart", "--at", "59.57,30.19", "--local", "1.7.1985.12:00", "--json"}, "\"1985-07-01 08:00:00\"",
       "\"Санкт-Петербург\"", {"coordinates (59.9500, 30.3167)", "the zone of the nearest town Санкт-Петербург (1.3 km)",
       "zone Europe/Moscow +4 h (MSD)"}, false},
      // Between Vyborg and Lappeenranta: the border of two zones
      {{"--chart", "--at", "60.50,28.30", "--local", "1.1.2000.12:00", "--json"}, "\"2000-01-01 09:00:00\"",
       "\"Выборг\"", {"Europe/Moscow (Выборг, 20 km)", "Europe/Helsinki (Лаппеэнранта, 30 km)", "name another with --zone"},
       true},
      // --zone names the zone instead
      {{"--chart", "--at", "60.50,28.30", "--zone", "Europe/Helsinki", "--local", "1.1.2000.12:00", "--json"},
       "\"2000-01-01 10:00:00\"", "", {"coordinates (60.8333, 28.5000)", "zone Europe/Helsinki +2 h"}, false},
      // Far from every town: the distance says so
      {{"--chart", "--at", "64.42,177.18", "--local", "1.7.2000.12:00", "--json"}, "\"2000-07-01 00:00:00\"",  // +12, summer
       "\"Магадан\"", {"the zone of the nearest town Магадан (1477 km)"}, false},
      // A Greenwich record with --at: only the place is replaced, no zone is needed
      {{"--chart", "Ivan 1.7.1985.9:00", "--at", "59.57,-30.19", "--json"}, "\"1985-07-01 09:00:00\"", "",
       {"coordinates (59.9500, -30.3167)"}, false},
  };
  for (const Case& c : cases) {
    const BatchRun r = Batch(c.args);
    ASSERT_EQ(r.code, 0) << c.args[2] << ": " << r.err;
    EXPECT_EQ(JsonMember(r.out, "utc"), c.utc) << c.args[2];
    EXPECT_EQ(JsonMember(r.out, "nearest_town"), c.nearest) << c.args[2];
    for (const std::string& part : c.errParts) EXPECT_NE(r.err.find(part), std::string::npos) << part << " not in: " << r.err;
    EXPECT_EQ(r.err.find("warning: the towns within 100 km") != std::string::npos, c.warns) << r.err;
  }
  // The chart stands at the coordinates typed, not at the town's.
  const BatchRun at = Batch({"--chart", "--at", "60.50,28.30", "--local", "1.1.2000.12:00", "--json"});
  const BatchRun record = Batch({"--chart", "X 1.1.2000.9:00(60.50,28.30)", "--json"});
  EXPECT_EQ(JsonMember(at.out, "positions"), JsonMember(record.out, "positions"));
  EXPECT_EQ(JsonMember(at.out, "zones_within_100_km"), "[\"Europe/Moscow\",\"Europe/Helsinki\"]");
}

TEST(BatchPlace, WhatCannotBeResolvedIsSaidWithExitTwo) {
  struct Case {
    std::vector<std::string> args;
    std::string errPart;
  };
  const Case cases[] = {
      {{"--chart", "--place", "Qwertyuiop", "--local", "1.1.2000.12:00"}, "no place of the atlas"},
      {{"--chart", "--place", "Springfield", "--local", "1.1.2000.12:00"}, "8 places"},
      {{"--chart", "--place", "Москва", "--local", "31.3.1985.2:30"}, "does not exist"},
      {{"--chart", "--place", "Москва", "--local", "29.9.1985.2:30"}, "happened twice"},
      {{"--chart", "--place", "Москва", "--local", "32.3.1985.2:30"}, "--local \"32.3.1985.2:30\" cannot be used: its date"},
      {{"--chart", "--zone", "Mars/Base", "--local", "1.1.2000.12:00", "X"}, "unknown option"},
      {{"--chart", "X", "--zone", "Mars/Base", "--local", "1.1.2000.12:00"}, "not in the system's time-zone database"},
      {{"--chart", "X", "--local", "1.1.2000.12:00"}, "needs --place, --at or --zone"},
      // coordinates that are not packed degrees, or beside a place's name
      {{"--chart", "--at", "59.75,30.19", "--local", "1.1.2000.12:00"}, "is not a latitude and longitude"},
      {{"--chart", "--at", "95.00,30.19", "--local", "1.1.2000.12:00"}, "is not a latitude and longitude"},
      {{"--chart", "--at", "59.57,181.00", "--local", "1.1.2000.12:00"}, "is not a latitude and longitude"},
      {{"--chart", "--at", "59.57", "--local", "1.1.2000.12:00"}, "is not a latitude and longitude"},
      {{"--chart", "--at", "north,east", "--local", "1.1.2000.12:00"}, "is not a latitude and longitude"},
      {{"--chart", "--at", "59.57,30.19", "--place", "Москва", "--local", "1.1.2000.12:00"}, "not both"},
      {{"--chart", "X", "--at", "59.57,30.19"}, "\"X\" has no moment"},
      {{"--chart", "X 1.1.2000.9:00", "--place", "Москва", "--local", "1.1.2000.12:00"}, "not both"},
      {{"--chart", "X 1.1.2000.9:00", "--zone", "Europe/Moscow"}, "give --local"},
      {{"--chart", "--place", "Москва"}, "needs a record"},
      // a name alone has no moment: the user is told so, not shown a record never typed
      {{"--chart", "X", "--place", "Москва"}, "\"X\" has no moment"},
      // the composite's word is a file and the composite has no place
      {{"--composite", "D.DDD", "--place", "Москва"}, "--composite takes no --place"},
      {{"--composite", "D.DDD", "--zone", "Europe/Moscow", "--local", "1.1.2000.12:00"}, "--composite takes no --place"},
  };
  for (const Case& c : cases) {
    const BatchRun r = Batch(c.args);
    EXPECT_EQ(r.code, 2) << r.err;
    EXPECT_NE(r.err.find(c.errPart), std::string::npos) << c.errPart << " not in: " << r.err;
    EXPECT_TRUE(r.out.empty());
  }
  // The skipped hour names both Greenwich moments, so that the user can give the one meant.
  const BatchRun skipped = Batch({"--chart", "--place", "Москва", "--local", "31.3.1985.2:30"});
  EXPECT_NE(skipped.err.find("30.3.1985.23:3000"), std::string::npos) << skipped.err;
  EXPECT_NE(skipped.err.find("30.3.1985.22:3000"), std::string::npos) << skipped.err;
}

}  // namespace
}  // namespace nv::shell
