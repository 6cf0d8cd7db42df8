#!/usr/bin/env bash
# Installs the Debian packages of tools/packages.txt marked for one use (build, fuzz) that are
# missing, through sudo when not run as root. Usage: bash tools/install_packages.sh <use>
set -euo pipefail
cd "$(dirname "$0")/.."
use=${1:?which packages: build or fuzz}
mapfile -t packages < <(awk -v use="$use" '!/^#/ && NF { for (i = 2; i <= NF; ++i) if ($i == use) print $1 }' tools/packages.txt)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
