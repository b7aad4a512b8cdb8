#!/usr/bin/env bash
# Makes the two subset CJK fonts the windows carry in resources/fonts/:
#   AntennaUiSansSC-Regular.otf   from Noto Sans CJK SC Regular  (captions, prompts)
#   AntennaUiSerifSC-Bold.otf     from Noto Serif CJK SC Bold    (the title banner)
# Each holds printable ASCII plus every CJK character that appears in the
# window sources (pages/, calculator/, design_tool/, ui/) and a small fixed set.
# Run it again whenever a caption gains a character: the bundled-fonts test
# fails until then. `make fonts` installs what it needs and runs it.
#
# Heavy tools (fonttools, the full Noto CJK fonts) are needed here only, never
# by the build or the tests.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/resources/fonts"
noto=/usr/share/fonts/opentype/noto
python=/usr/bin/python3   # Debian's, which is the one that has fontTools

for f in "$noto/NotoSansCJK-Regular.ttc" "$noto/NotoSerifCJK-Bold.ttc"; do
  [ -f "$f" ] || { echo "subset-fonts: $f missing (apt-get install fonts-noto-cjk)" >&2; exit 1; }
done
command -v pyftsubset >/dev/null || { echo "subset-fonts: pyftsubset missing (apt-get install fonttools)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The character list: the same ranges the bundled-fonts test checks.
"$python" - "$root" > "$work/chars.txt" <<'PY'
import pathlib, sys
root = pathlib.Path(sys.argv[1])
# Texts that must render even before any source carries them: the fixed
# prompt, and the full-width punctuation captions tend to pick up.
fixed = "先计算别的参数天线设计工具计算器，。：；（）！？、“”‘’《》【】—…·"
ranges = [(0x2E80, 0x9FFF), (0xF900, 0xFAFF), (0xFE30, 0xFE4F), (0xFF00, 0xFFEF)]
def cjk(c): return any(lo <= ord(c) <= hi for lo, hi in ranges)
chars = set(c for c in fixed)
for d in ("pages", "calculator", "design_tool", "ui"):
    for p in sorted((root / d).rglob("*")):
        if p.suffix in (".cpp", ".h") and p.is_file():
            chars.update(c for c in p.read_text(encoding="utf-8", errors="ignore") if cjk(c))
chars.update(chr(c) for c in range(0x20, 0x7F))
print("".join(sorted(chars)))
PY
echo "subset-fonts: $(wc -m < "$work/chars.txt") characters"

subset() {  # source-ttc face-index output family
  pyftsubset "$1" --font-number="$2" --text-file="$work/chars.txt" \
    --layout-features='*' --name-IDs='0,1,2,3,4,5,6,13,14' --name-languages='0x409' \
    --output-file="$work/raw.otf"
  # A name of its own, so the program always gets this subset and never a
  # system font of the original name with a different regional variant.
  "$python" - "$work/raw.otf" "$3" "$4" <<'PY'
import sys
from fontTools.ttLib import TTFont
src, dst, family = sys.argv[1:4]
f = TTFont(src, recalcTimestamp=False)  # same input, same bytes: no churn in git
name = f["name"]
style = name.getDebugName(2)
ps = family.replace(" ", "") + "-" + style.replace(" ", "")
full = family if style == "Regular" else family + " " + style
for rec in list(name.names):
    if rec.nameID == 1: rec.string = family
    elif rec.nameID == 3: rec.string = ps + ";subset"
    elif rec.nameID == 4: rec.string = full
    elif rec.nameID == 6: rec.string = ps
if "CFF " in f:
    cff = f["CFF "].cff
    cff.fontNames = [ps]
    top = cff.topDictIndex[0]
    top.FullName = full
    top.FamilyName = family
f.save(dst)
PY
  echo "subset-fonts: $3 ($(stat -c %s "$3") bytes)"
}

subset "$noto/NotoSansCJK-Regular.ttc" 2 "$out/AntennaUiSansSC-Regular.otf" "Antenna UI Sans SC"
subset "$noto/NotoSerifCJK-Bold.ttc" 2 "$out/AntennaUiSerifSC-Bold.otf" "Antenna UI Serif SC"
