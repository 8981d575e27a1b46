#!/usr/bin/env bash
# The language build tool refuses a source whose own-messages section has the wrong
# count or an empty text, as it does for the other sections, and accepts the shipped
# sources. Usage: check_msgtool.sh TOOL LANG_FOLDER
set -u
tool=$1
lang=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0

expect() { # expect ok|refused NAME SOURCE [TEXT] [OUTPUT]
    local want=$1 name=$2 src=$3 text=${4:-} output=${5:-$work/out.MSG}
    local out
    out=$("$tool" "$src" "$output" 2>&1)
    local status=$?
    if [ "$want" = ok ] && [ $status -ne 0 ]; then
        echo "FAIL $name: refused: $out"; fail=1
    elif [ "$want" = refused ] && [ $status -eq 0 ]; then
        echo "FAIL $name: accepted"; fail=1
    elif [ -n "$text" ] && ! grep -qF -- "$text" <<<"$out"; then
        echo "FAIL $name: message '$out' lacks '$text'"; fail=1
    else
        echo "ok   $name"
    fi
}

for code in UK FR; do
    src=$lang/$code.txt
    expect ok "$code as shipped" "$src"
    # the own-messages head is the last head of the file
    head=$(grep -n '^\$' "$src" | tail -1 | cut -d: -f1)
    count=$(sed -n "${head}p" "$src" | tr -d '$\r ')
    sed "${head}s/.*/\$$((count + 1))/" "$src" >"$work/count.txt"
    expect refused "$code own count one more" "$work/count.txt" "section 12 announces"
    last=$(grep -n '>:' "$src" | tail -1 | cut -d: -f1)
    sed "${last}s/>:.*/>:   /" "$src" >"$work/empty.txt"
    expect refused "$code own text empty" "$work/empty.txt" "is empty"
    sed "${head},\$d" "$src" >"$work/missing.txt"
    expect refused "$code own section missing" "$work/missing.txt" "12 of the 13 sections"
done
# a refused read or write names the system's reason
expect refused "source missing" "$work/none.txt" "cannot be read: No such file or directory"
expect refused "output in a missing folder" "$lang/UK.txt" "cannot be written: No such file or directory" \
    "$work/missing/out.MSG"
# links planted where the tool writes: a leftover temporary name, and the output
# itself; neither is written through, and the output comes out a file of its own
mkdir -p "$work/planted"
expect ok "UK for comparison" "$lang/UK.txt" "" "$work/uk.MSG"
echo outside >"$work/outside"
ln -s "$work/outside" "$work/planted/out.MSG.part"
expect ok "a link at the old temporary name" "$lang/UK.txt" "" "$work/planted/out.MSG"
ln -sf "$work/outside" "$work/planted/linked.MSG"
expect ok "a link at the output's name" "$lang/UK.txt" "" "$work/planted/linked.MSG"
for name in out.MSG linked.MSG; do
    if [ -L "$work/planted/$name" ] || ! cmp -s "$work/planted/$name" "$work/uk.MSG"; then
        echo "FAIL planted links: $name is not the language file of its own"; fail=1
    fi
done
if [ "$(cat "$work/outside")" != outside ] || [ "$(readlink "$work/planted/out.MSG.part")" != "$work/outside" ]; then
    echo "FAIL planted links: written through or moved"; fail=1
fi
leftovers=$(find "$work/planted" -name '*.MSG.*' ! -name out.MSG.part | wc -l)
[ "$leftovers" -eq 0 ] || { echo "FAIL planted links: $leftovers temporary files left"; fail=1; }
exit $fail
