#!/usr/bin/env bash
# Brings the program's translation files up to date with the texts in the sources. TrText("Context",
# "text") is read like QCoreApplication::translate; texts no longer in the sources are dropped.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
# The book's texts have translation files of their own.
mapfile -t sources < <(find src -name '*.cpp' -o -name '*.h' | grep -v '^src/core/introduction/Book\(Text\)\?\.' | sort)
# I18N_DIR points it at copies (the translations test checks that the files are current).
i18n=${I18N_DIR:-i18n}
for lang in en el; do
  "$lupdate" -no-obsolete -locations none -target-language "$lang" -tr-function-alias translate+=TrText -I src \
    "${sources[@]}" -ts "$i18n/nimbulo_$lang.ts" "$@"
done
