#!/usr/bin/env bash
# Fails when a source file of src/ includes from a layer above its own or from a window
# folder beside its own (the parts of the main window, pages/, document/ and
# computation/, count as such folders below the shell), or when the standard C++
# layers (core, engine, model) include Qt. Usage: check_layers.sh <src dir>
set -u
src="${1:?source folder}"
status=0

# The folders each layer may include from (its own and those below it).
allowed() {
    case "$1" in
        core) echo "core" ;;
        engine) echo "engine core" ;;
        model) echo "model engine core" ;;
        platform) echo "platform core" ;;
        app) echo "app platform model engine core" ;;
        # The window folders stand side by side and never include one another: what two
        # of them share lives in app or below.
        dialogs|section|results|directdata) echo "$1 app platform model engine core" ;;
        mainwindow) echo "mainwindow dialogs section results directdata app platform model engine core" ;;
        *) echo "" ;;
    esac
}

while IFS= read -r file; do
    rel="${file#"$src"/}"
    layer="${rel%%/*}"
    [ "$layer" = "$rel" ] && continue # src/main.cpp stands above everything
    ok="$(allowed "$layer")"
    part=""
    if [ "$layer" = mainwindow ]; then
        case "$rel" in
            mainwindow/pages/*|mainwindow/document/*|mainwindow/computation/*)
                part="${rel#mainwindow/}"; part="${part%%/*}" ;;
        esac
    fi
    if [ -z "$ok" ]; then
        echo "$rel: folder '$layer' has no place in the layers"
        status=1
        continue
    fi
    while IFS= read -r line; do
        target="${line#*\"}"
        target="${target%%\"*}"
        case "$target" in */*) ;; *) continue ;; esac
        folder="${target%%/*}"
        case " $ok " in
            *" $folder "*) ;;
            *) echo "$rel: includes \"$target\", above its layer ($layer)"; status=1 ;;
        esac
        # The parts of the main window (its pages, the project document, the
        # computation) stand below the shell and beside one another: from mainwindow/
        # they include only their own folder.
        if [ "$part" != "" ] && [ "$folder" = mainwindow ]; then
            inner="${target#mainwindow/}"
            case "$inner" in
                "$part"/*) ;;
                *) echo "$rel: includes \"$target\", outside its part of the main window ($part)"; status=1 ;;
            esac
        fi
    done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file")
    case "$layer" in
        core|engine|model)
            if grep -qE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$file"; then
                echo "$rel: includes Qt in the standard C++ layer $layer"
                status=1
            fi ;;
    esac
done < <(find "$src" -type f \( -name '*.cpp' -o -name '*.h' \) | sort)

[ "$status" -eq 0 ] && echo "layers: every include goes down or sideways"
exit "$status"
