/* Prints every city of Debian's GeoNames city list (libgeonames) as one tab-separated line:
 * index, name, region, country, country code, IANA zone, latitude, longitude, population.
 * The names come in the language of the current locale (LC_MESSAGES); the numbers always
 * with a decimal point. make-atlas.sh runs it twice, in English and in Russian. */
#include <geonames/geonames.h>
#include <locale.h>
#include <stdio.h>

static const char *clean(const char *s) { return s ? s : ""; }

int main(void) {
  setlocale(LC_ALL, "");
  setlocale(LC_NUMERIC, "C");
  const int n = geonames_get_n_cities();
  for (int i = 0; i < n; ++i) {
    GeonamesCity *c = geonames_get_city(i);
    printf("%d\t%s\t%s\t%s\t%s\t%s\t%.5f\t%.5f\t%u\n", i, clean(geonames_city_get_name(c)),
           clean(geonames_city_get_state(c)), clean(geonames_city_get_country(c)),
           clean(geonames_city_get_country_code(c)), clean(geonames_city_get_timezone(c)),
           geonames_city_get_latitude(c), geonames_city_get_longitude(c),
           geonames_city_get_population(c));
    geonames_city_free(c);
  }
  return 0;
}
