#!/usr/bin/env python3
"""Writes the request fuzzer's seeds, one request line per file, into
fuzz/corpus-request/: the typical road, every request line of the command
line's tests (tests/cli/*.jsonl) and the lines below. Run it after changing
any of them and commit the files."""
import hashlib
import pathlib

here = pathlib.Path(__file__).resolve().parent
root = here.parent

# Lines no test file holds: the shapes of each engine request, and the
# protocol's own corners.
extra = [
    '{"request":"coil","shape":"rectangular","outer_mm":[60.5,54.5],"turns":2,"width_mm":1,"spacing_mm":1,"thickness_mm":0.035}',
    '{"request":"coil","shape":"octagonal","outer_mm":[40],"turns":5,"width_mm":0.5,"spacing_mm":0.3,"thickness_mm":0.035,"calibration":{"model":"segment_sum","shape":"octagonal","outer_mm":40,"turns":4,"width_mm":0.5,"spacing_mm":0.3,"thickness_mm":0.035,"L_nH":900}}',
    '{"request":"protocol","Q":35}',
    '{"request":"protocol","Q":20,"limits":[{"name":"a","max_Q":30},{"name":"b","fall_time_us":2,"bit_rate_kbps":106}]}',
    '{"request":"match","topology":"single-ended","coil":{"L_nH":635.61,"R_ohm":0.31,"C_pF":0},"Q":35,"Z_ohm":50,"f_MHz":13.56}',
    '{"request":"match","topology":"differential","coil":{"L_nH":1500,"R_ohm":1,"C_pF":5},"Z_ohm":700,"emc":{"L0_nH":1000,"C0_pF":136}}',
    '{"request":"sweep","network":{"topology":"single-ended","coil":{"L_nH":635.61,"R_ohm":0.31},"Rext_ohm":1.24,"C1_pF":38.16,"C2_pF":178.8},"from_MHz":10,"to_MHz":17,"points":51,"plots":["smith"]}',
    '{"request":"fit","touchstone":"# MHz Z RI R 50\\n10 0.3 42\\n12 0.32 50\\n13.56 0.33 57\\n15 0.35 63\\n17 0.37 71\\n20 0.4 84\\n25 0.45 105\\n"}',
    '{"request":"nonsense"}',
    '{"request":1}',
    '{"program":"design","press":["Button1Click","Button2Click","BitBtn1Click","Button5Click","Button6Click","Button3Click"]}',
    '{"text":"0.13","decimalSeparator":","}',
    '[]',
    '',
    '{',
]

lines = list(extra)
for path in [root / "scripts" / "typical-road.jsonl", *sorted((root / "tests" / "cli").glob("*.jsonl"))]:
    lines += [line for line in path.read_text(encoding="utf-8").splitlines() if line.strip()]

out = here / "corpus-request"
out.mkdir(exist_ok=True)
for old in out.iterdir():
    old.unlink()
for line in lines:
    data = line.encode("utf-8")
    (out / hashlib.sha1(data).hexdigest()[:16]).write_bytes(data)
print(f"{len(lines)} seeds in {out.relative_to(root)}")
