#!/usr/bin/env bash
# Regenerates data/atlas.tsv from Debian's GeoNames city list (package libgeonames-dev; the
# Russian names need the ru_RU.UTF-8 locale, made with Debian's locales and locale-gen).
# GeoNames data: https://www.geonames.org, licence CC BY 4.0.
#
# Each line of the atlas, tab-separated, UTF-8:
#   Russian name (empty when GeoNames has none), Latin name, region in Russian, region,
#   country in Russian, country, country code, latitude, longitude (degrees, north and east
#   positive), IANA time zone, population
# sorted by country code, then by Latin name.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="${1:-$here/../../data/atlas.tsv}"
tmp="$(mktemp -d)"; trap 'rm -rf "$tmp"' EXIT
cc -O2 -o "$tmp/dump" "$here/dump_cities.c" $(pkg-config --cflags --libs geonames)
locale -a | grep -qi '^ru_RU\.utf-\?8$' || { echo "make-atlas: the ru_RU.UTF-8 locale is missing (locale-gen)" >&2; exit 1; }
LC_ALL=C.UTF-8 LANGUAGE=en "$tmp/dump" > "$tmp/en.tsv"
LC_ALL=ru_RU.UTF-8 LANGUAGE=ru "$tmp/dump" > "$tmp/ru.tsv"
# Join the two lists on the city's index; a Russian name equal to the Latin one is left empty.
awk -F'\t' -v OFS='\t' '
  NR == FNR { ru[$1] = $2; rr[$1] = $3; rc[$1] = $4; next }
  { name = ($1 in ru && ru[$1] != $2) ? ru[$1] : ""
    print name, $2, rr[$1], $3, rc[$1], $4, $5, $7, $8, $6, $9 }' "$tmp/ru.tsv" "$tmp/en.tsv" |
  LC_ALL=C sort -t$'\t' -k7,7 -k2,2 > "$tmp/atlas.tsv"
{
  echo "# NUVESTRA atlas: places of 15 000 inhabitants or more, from GeoNames (www.geonames.org, CC BY 4.0)"
  echo "# via Debian's libgeonames; regenerate with tools/atlas/make-atlas.sh. Columns (tab-separated):"
  echo "# name_ru name region_ru region country_ru country code latitude longitude zone population"
  cat "$tmp/atlas.tsv"
} > "$out"
echo "make-atlas: $(grep -vc '^#' "$out") places written to $out"
