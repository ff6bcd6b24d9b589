#!/usr/bin/env bash
# Keeps translations/brightwave_*.ts in step with the texts of the code, with lupdate.
#   scripts/translations.sh update   rewrites the .ts files: new texts come in unfinished, removed ones go
#   scripts/translations.sh check    fails, naming the files, when update would change a .ts file
# Texts are found by the tr() and translate() calls in src/; source locations are not recorded, so that a line
# moved in the code changes no .ts file.
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=lupdate
if ! command -v "$lupdate" >/dev/null; then
    lupdate=/usr/lib/qt6/bin/lupdate
fi
files=(translations/brightwave_vi.ts translations/brightwave_en.ts)

run() {
    "$lupdate" -silent -locations none -no-obsolete -no-ui-lines -extensions cpp,h src -ts "$@"
}

case "${1:-}" in
update)
    run "${files[@]}"
    ;;
check)
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    copies=()
    for f in "${files[@]}"; do
        cp "$f" "$scratch/"
        copies+=("$scratch/$(basename "$f")")
    done
    run "${copies[@]}"
    status=0
    for f in "${files[@]}"; do
        if ! diff -u "$f" "$scratch/$(basename "$f")"; then
            echo "$f is not in step with the code: run scripts/translations.sh update and translate the new texts" >&2
            status=1
        fi
    done
    exit $status
    ;;
*)
    echo "usage: $0 update|check" >&2
    exit 2
    ;;
esac
