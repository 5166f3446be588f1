#!/usr/bin/env bash
# Fails when a function is declared in one folder and defined only in
# another: each function is declared in a header of the folder that defines
# it, and a lower folder reaches a higher one through a hook table, never
# through a declaration of the higher folder's function. File-local functions
# (static, anonymous namespace) and class members are left out; a declaration
# with no definition in the folders is left to the linker.
# Usage: declarations-check.sh [SOURCE_ROOT]
set -euo pipefail
root=${1:-$(dirname "$0")/..}
folders=(zpk engine render ui world rides trackdraw park people game updater datagen)
ctags=
for tool in ctags-universal ctags; do
    if command -v "$tool" >/dev/null && "$tool" --version 2>/dev/null | grep -q 'Universal Ctags'; then
        ctags=$tool
        break
    fi
done
if [[ -z "$ctags" ]]; then
    echo "declarations-check: needs Universal Ctags (Debian package universal-ctags)" >&2
    exit 2
fi
cd "$root"
present=()
for folder in "${folders[@]}"; do [[ -d "$folder" ]] && present+=("$folder"); done
if [[ ${#present[@]} -eq 0 ]]; then
    echo "declarations-check: no source folders under $root" >&2
    exit 2
fi
tags=$("$ctags" -f - -R --languages=C++ --langmap=C++:+.h --kinds-C++=fp --fields=+KZ \
       --fields-C++=+{properties} --excmd=number "${present[@]}")
awk -F'\t' '
{
    name = $1; file = $2; line = $3; sub(/;".*/, "", line); kind = $4
    scope = ""; local = 0
    for (i = 5; i <= NF; i++) {
        if ($i ~ /^scope:/) scope = substr($i, 7)
        if ($i ~ /^properties:.*static/) local = 1
    }
    if (scope ~ /^(class|struct|union|enum):/ || scope ~ /__anon/ || local) next
    if (scope ~ /^namespace:/) name = substr(scope, 11) "::" name
    folder = file; sub(/\/.*/, "", folder)
    if (kind == "function") {
        defined[name, folder] = 1
        where[name] = where[name] (where[name] == "" ? "" : ", ") file
    } else if (kind == "prototype") {
        n++; pname[n] = name; pfile[n] = file; pline[n] = line; pfolder[n] = folder
    }
}
END {
    bad = 0
    for (i = 1; i <= n; i++) {
        if (where[pname[i]] == "" || ((pname[i], pfolder[i]) in defined)) continue
        printf "%s:%s declares %s, defined in %s\n", pfile[i], pline[i], pname[i], where[pname[i]]
        bad = 1
    }
    exit bad
}' <<<"$tags"
