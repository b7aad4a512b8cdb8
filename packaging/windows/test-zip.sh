#!/usr/bin/env bash
# Builds the Windows zip from the build tree into a scratch folder, unpacks
# it, checks that it holds one folder with exactly the files a user gets (no
# test program or other build output), that the read-me reads on Windows,
# that every program imports only DLLs that are part of Windows; then starts
# each window program from the unpacked folder under wine to its first frame,
# at its window's size, and has the unpacked antenna_calc answer the design
# tool's typical road as the tested one in the build tree does.
#   test-zip.sh BUILD_DIR CMAKE OBJDUMP SYSTEM_DLLS WINE64 TYPICAL_ROAD PROGRAM.exe=WIDTHxHEIGHT...
# SYSTEM_DLLS: the DLLs a program may import, separated by commas.
set -euo pipefail
build=$1 cmake=$2 objdump=$3 system_dlls=$4 wine=$5 road=$6
shift 6
window_sizes=("$@")
here=$(cd "$(dirname "$0")" && pwd)
cmake_dir=$here/../../cmake
work="$build/packaging/windows/zip-test"
rm -rf "$work"
mkdir -p "$work/unpacked"

fail() { echo "test-zip: $*" >&2; exit 1; }

"$(dirname "$cmake")/cpack" -G ZIP --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
zips=("$work"/out/*.zip)
[ ${#zips[@]} -eq 1 ] && [ -f "${zips[0]}" ] || fail "expected one .zip in $work/out"
zip=${zips[0]}
name=$(basename "$zip" .zip)
[[ $name =~ ^antenna-design-tool-[0-9]+\.[0-9]+\.[0-9]+-win64$ ]] || fail "zip named $name"
echo "built $name.zip"

(cd "$work/unpacked" && "$cmake" -E tar xf "$zip") || fail "cannot unpack $zip"
# One folder, named as the zip, so unpacking never scatters files.
[ "$(ls -A "$work/unpacked")" = "$name" ] || fail "zip top level: $(ls -A "$work/unpacked" | tr '\n' ' ')"
folder=$work/unpacked/$name

expected=(antenna_calc.exe antenna-guide.html fonts-OFL.txt fonts-ParaType-FFL.txt README.txt)
for entry in "${window_sizes[@]}"; do expected+=("${entry%%=*}"); done
found=$(cd "$folder" && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort)
wanted=$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)
[ "$found" = "$wanted" ] ||
  fail "zip holds other files than a user gets; missing: $(comm -23 <(echo "$wanted") <(echo "$found") | xargs);" \
       "extra: $(comm -13 <(echo "$wanted") <(echo "$found") | xargs)"

# The read-me: UTF-8 with its byte order mark, every line ended by CRLF, and
# every program of the folder named in it.
readme=$folder/README.txt
[ "$(head -c 3 "$readme" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "README.txt: no UTF-8 byte order mark"
if grep -qv $'\r$' "$readme"; then fail "README.txt: a line without CRLF"; fi
for program in "${expected[@]}"; do
  [[ $program == *.exe ]] || continue
  grep -q "$program" "$readme" || fail "README.txt does not name $program"
done

for program in "$folder"/*.exe; do
  "$cmake" -DOBJDUMP="$objdump" -DPROGRAM="$program" "-DALLOWED=${system_dlls//,/;}" \
    -P "$cmake_dir/check-windows-imports.cmake" >"$work/imports.log" 2>&1 ||
    { cat "$work/imports.log" >&2; fail "$(basename "$program") imports a DLL that is not part of Windows"; }
done
echo "imports: only Windows DLLs"

# To the first frame and out, with status 0, at the window's own client size.
# Started from elsewhere: a double-click sets no particular folder either.
for entry in "${window_sizes[@]}"; do
  program=${entry%%=*} size=${entry#*=}
  out=$(cd "$work" && timeout 120 "$cmake_dir/wine-gui-run.sh" "$wine" "$build/wine-prefix-gui" "$folder/$program" \
          --first-frame 2>"$work/$program.err" | tr -d '\r') ||
    { cat "$work/$program.err" >&2; fail "$program did not end normally after its first frame (got: $out)"; }
  grep -Eq "^first_frame_ms=[0-9]+ peak_working_set_kb=[0-9]+ width=${size%x*} height=${size#*x}$" <<<"$out" ||
    fail "$program: no first frame of $size (got: $out)"
  echo "$program: first frame, $size"
done

# The typical road's first request, the design tool's; the build tree's
# antenna_calc.exe is the one the protocol tests check against the worked
# examples.
head -n 1 "$road" >"$work/request.jsonl"
calc() { timeout 120 "$cmake_dir/wine-run.sh" "$wine" "$build/wine-prefix" "$1" <"$work/request.jsonl" | tr -d '\r'; }
answer=$(calc "$folder/antenna_calc.exe") || fail "antenna_calc.exe failed on the typical road"
[[ $answer == '{"fields":{'* ]] || fail "antenna_calc.exe: typical road answered: $answer"
tested=$(calc "$build/cli/antenna_calc.exe")
[ "$answer" = "$tested" ] || fail "antenna_calc.exe: typical road answered $answer, the build's $tested"
echo "antenna_calc.exe: typical road"
