#!/usr/bin/env bash
# Fails when a translation source misses a text of the program or leaves one unfinished or
# empty: each .ts is refreshed from src/ as the klavorin_lupdate target does, into a scratch
# copy, and read. Usage: complete.sh LUPDATE SOURCE_DIR
set -eu
lupdate=$1
source=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
for ts in "$source"/resources/translations/klavorin_*.ts; do
    copy=$scratch/$(basename "$ts")
    cp "$ts" "$copy"
    "$lupdate" -silent -locations none -no-obsolete -source-language en "$source/src" -ts "$copy"
    # A text is open while its translation is unfinished or, finished, has nothing in it.
    open=$(awk '
        /<source>/ { text = $0; sub(/.*<source>/, "", text); sub(/<\/source>.*/, "", text) }
        /<translation type="unfinished"/ || /<translation><\/translation>/ ||
            /<numerusform><\/numerusform>/ { print "    " text }' "$copy")
    if [ -n "$open" ]; then
        echo "$(basename "$ts"): $(wc -l <<<"$open") texts to translate, the first:"
        head -n 10 <<<"$open"
        status=1
    fi
done
[ $status -eq 0 ] && echo "every translation is complete"
exit $status
