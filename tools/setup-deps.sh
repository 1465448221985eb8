#!/usr/bin/env bash
# Installs the packages the build needs on Debian when they are missing. As root it runs apt;
# as any other user it prints the one command to run and stops.
set -euo pipefail
need=()
have_pkg() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
for p in g++ cmake make libgtest-dev libgmock-dev libbenchmark-dev libpng-dev zlib1g-dev libsdl2-dev pkg-config ccache libhowardhinnant-date-dev tzdata libswe-dev swe-basic-data libcairo2-dev libfontconfig-dev fonts-dejavu-core fontconfig poppler-utils libxml2-utils file libical-dev lld; do
  have_pkg "$p" || need+=("$p")
done
[ ${#need[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq >/dev/null
  apt-get install -y -qq "${need[@]}" >/dev/null
else
  echo "NUVESTRA needs these packages first; please run:" >&2
  echo "  sudo apt-get install -y ${need[*]}" >&2
  exit 1
fi
