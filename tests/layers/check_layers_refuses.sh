#!/usr/bin/env bash
# The layers check itself: a small tree per case, each include alone, and the verdict the
# check must give. Usage: check_layers_refuses.sh <check_layers.sh>
set -u
check="${1:?check script}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
status=0

expect() { # expect <pass|fail> <folder/file> <include line>
    rm -rf "$tmp/src" && mkdir -p "$tmp/src/$(dirname "$2")"
    printf '%s\n' "$3" >"$tmp/src/$2"
    if bash "$check" "$tmp/src" >/dev/null; then got=pass; else got=fail; fi
    if [ "$got" != "$1" ]; then
        echo "$2 with '$3': the check gave $got, expected $1"
        status=1
    fi
}

expect fail section/A.cpp '#include "results/B.h"'
expect fail dialogs/A.cpp '#include "directdata/B.h"'
expect fail results/A.cpp '#include "mainwindow/B.h"'
expect fail app/A.cpp '#include "dialogs/B.h"'
expect fail engine/A.cpp '#include <QString>'
expect fail platform/A.cpp '#include "model/B.h"'
expect fail mainwindow/pages/A.cpp '#include "mainwindow/Frm_Vorlix.h"'
expect fail mainwindow/document/A.cpp '#include "mainwindow/computation/B.h"'
expect fail mainwindow/computation/A.cpp '#include "mainwindow/concerns/B.h"'
expect pass mainwindow/pages/A.cpp '#include "mainwindow/pages/B.h"'
expect pass mainwindow/flow/A.cpp '#include "mainwindow/pages/B.h"'
expect pass section/A.cpp '#include "section/B.h"'
expect pass results/A.cpp '#include "app/B.h"'
expect pass mainwindow/A.cpp '#include "directdata/B.h"'
expect pass model/A.cpp '#include "engine/B.h"'

[ "$status" -eq 0 ] && echo "layers check: every case judged as expected"
exit "$status"
