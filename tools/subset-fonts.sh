#!/usr/bin/env bash
# Makes the subset fonts the windows carry in resources/fonts/:
#   AntennaUiSans-Regular.ttf, -Bold.ttf   from PT Sans            (the Latin window font)
#   AntennaUiSansSC-Regular.otf, -Bold.otf from Noto Sans CJK SC   (Chinese in captions, prompts)
#   AntennaUiSerifSC-Bold.otf              from Noto Serif CJK SC Bold (the title banner)
# The CJK ones hold printable ASCII plus every CJK character that appears in
# the window sources (logic/, forms/, qt/, win32/) and a small fixed
# set; the Latin ones printable ASCII, Latin-1, Greek (Ω, µ) and the common
# punctuation.
#
# The window font's two faces are fitted to the line the layouts were drawn
# for (the classic 8 pt window font: an 11 px em on a 13 px line):
# - PT Sans at 11 px comes within a few pixels of the classic advance widths
#   (a wider sans runs the summary page's captions under their edit fields);
#   its line is set to 0.905 em above and 0.212 em below the baseline, which
#   gives the classic 13 px line instead of PT Sans's own 14 px.
# - The Chinese sans is drawn 12/11 larger than the em it is asked for, so
#   at the 11 px window font each ideograph is 12 px, the size of the classic
#   Chinese desktop font beside an 8 pt Latin one. The layouts' own widths
#   suggest 14 px, but at 14 px "直径" and the radio button's "矩形" reach
#   under the edit fields beside them.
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

paratype=/usr/share/fonts/truetype/paratype

for f in "$noto/NotoSansCJK-Regular.ttc" "$noto/NotoSansCJK-Bold.ttc" "$noto/NotoSerifCJK-Bold.ttc"; do
  [ -f "$f" ] || { echo "subset-fonts: $f missing (apt-get install fonts-noto-cjk)" >&2; exit 1; }
done
for f in "$paratype/PTS55F.ttf" "$paratype/PTS75F.ttf"; do
  [ -f "$f" ] || { echo "subset-fonts: $f missing (apt-get install fonts-paratype)" >&2; exit 1; }
done
command -v pyftsubset >/dev/null || { echo "subset-fonts: pyftsubset missing (apt-get install fonttools)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The character list: the same ranges the bundled-fonts test checks.
"$python" - "$root" > "$work/chars.txt" <<'PY'
import pathlib, sys
root = pathlib.Path(sys.argv[1])
# Texts that must render even before any source carries them: the fixed
# prompt, and the full-width punctuation captions tend to pick up; and the
# signs Chinese texts carry beside their characters ("单端 50 Ω", "± 10°",
# "|Γ|"), which a face that draws a whole text alone must have.
fixed = "先计算别的参数天线设计工具计算器，。：；（）！？、“”‘’《》【】—…·Ω±°µ≤≥−×Γ"
ranges = [(0x2E80, 0x9FFF), (0xF900, 0xFAFF), (0xFE30, 0xFE4F), (0xFF00, 0xFFEF)]
def cjk(c): return any(lo <= ord(c) <= hi for lo, hi in ranges)
chars = set(c for c in fixed)
for d in ("logic", "forms", "qt", "win32"):
    for p in sorted((root / d).rglob("*")):
        if p.suffix in (".cpp", ".h") and p.is_file():
            chars.update(c for c in p.read_text(encoding="utf-8", errors="ignore") if cjk(c))
chars.update(chr(c) for c in range(0x20, 0x7F))
print("".join(sorted(chars)))
PY
echo "subset-fonts: $(wc -m < "$work/chars.txt") characters"

# subset source face-index output family text-option fit
#   fit: "cjk-em"  draws the glyphs 12/11 larger (a smaller em, same outlines);
#        "line"    sets the classic line of 0.905 em ascent, 0.212 em descent;
#        "none"    leaves the metrics as they are.
subset() {
  pyftsubset "$1" --font-number="$2" "$5" \
    --layout-features='*' --name-IDs='0,1,2,3,4,5,6,13,14' --name-languages='0x409' \
    --output-file="$work/raw"
  # A name of its own, so the program always gets this subset and never a
  # system font of the original name with a different regional variant (and
  # the Latin face's licence forbids its original name on a modified copy).
  "$python" - "$work/raw" "$3" "$4" "$6" <<'PY'
import sys
from fontTools.ttLib import TTFont
src, dst, family, fit = sys.argv[1:5]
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
if fit == "cjk-em":
    # Same outlines and advances on an em 11/12 as large: every size asked
    # for is drawn 12/11 larger.
    em = round(f["head"].unitsPerEm * 11 / 12)
    f["head"].unitsPerEm = em
    if "CFF " in f:
        f["CFF "].cff.topDictIndex[0].FontMatrix = [1 / em, 0, 0, 1 / em, 0, 0]
elif fit == "line":
    em = f["head"].unitsPerEm
    ascent, descent = round(0.905 * em), round(0.212 * em)
    hhea, os2 = f["hhea"], f["OS/2"]
    hhea.ascent, hhea.descent, hhea.lineGap = ascent, -descent, 0
    os2.sTypoAscender, os2.sTypoDescender, os2.sTypoLineGap = ascent, -descent, 0
    os2.usWinAscent, os2.usWinDescent = ascent, descent
f.save(dst)
PY
  echo "subset-fonts: $3 ($(stat -c %s "$3") bytes)"
}

cjk_text="--text-file=$work/chars.txt"
latin_text="--unicodes=U+0020-007E,U+00A0-00FF,U+0391-03C9,U+2013-2014,U+2018-201E,U+2022,U+2026,U+20AC,U+2126,U+2212"
subset "$paratype/PTS55F.ttf" 0 "$out/AntennaUiSans-Regular.ttf" "Antenna UI Sans" "$latin_text" line
subset "$paratype/PTS75F.ttf" 0 "$out/AntennaUiSans-Bold.ttf" "Antenna UI Sans" "$latin_text" line
subset "$noto/NotoSansCJK-Regular.ttc" 2 "$out/AntennaUiSansSC-Regular.otf" "Antenna UI Sans SC" "$cjk_text" cjk-em
subset "$noto/NotoSansCJK-Bold.ttc" 2 "$out/AntennaUiSansSC-Bold.otf" "Antenna UI Sans SC" "$cjk_text" cjk-em
subset "$noto/NotoSerifCJK-Bold.ttc" 2 "$out/AntennaUiSerifSC-Bold.otf" "Antenna UI Serif SC" "$cjk_text" none
