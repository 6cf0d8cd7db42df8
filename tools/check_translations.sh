#!/usr/bin/env bash
# Fails when a text of the sources is missing from the translation files, or is there without its
# translation: the files are brought up to date in a copy and compared with the ones checked in.
set -euo pipefail
cd "$(dirname "$0")/.."
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp i18n/nimbulo_*.ts "$copy/"
I18N_DIR="$copy" bash tools/update_translations.sh -silent >/dev/null
status=0
for file in i18n/nimbulo_*.ts; do
  if ! diff -u "$file" "$copy/$(basename "$file")" >"$copy/diff"; then
    echo "$file is not current with the sources (bash tools/update_translations.sh, then translate):"
    grep '^[+-] *<source>' "$copy/diff" | head -20
    status=1
  fi
  if grep -q 'type="unfinished"' "$file"; then
    echo "$file has texts without a translation:"
    grep -B1 'type="unfinished"' "$file" | grep '<source>' | head -20
    status=1
  fi
done
exit $status
