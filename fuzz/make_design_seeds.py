#!/usr/bin/env python3
"""Writes the design fuzzer's seeds, one design file per file, into
fuzz/corpus-design/: a tidy design of every topology and coil source, and the
untidy ones below (each refused by the reader with its message). Run it after
changing any of them and commit the files."""
import copy
import hashlib
import json
import pathlib

here = pathlib.Path(__file__).resolve().parent
root = here.parent

good = {
    "format": "antenna_tuner design", "version": 1,
    "coil": {"source": "typed",
             "typed": {"L_H": 6.3561e-07, "R_ohm": 0.31, "C_F": 0},
             "geometry": {"outline": "rectangular", "outer_a_m": 0.0605, "outer_b_m": 0.0545,
                          "turns": 2, "width_m": 0.001, "spacing_m": 0.001,
                          "thickness_m": 0.00013, "model": "calculator"}},
    "measurement": None,
    "topology": "single-ended", "balun_ratio": 1,
    "emc": {"L0_H": 1e-06, "C0_F": 1.36e-10},
    "Za_ohm": 50,
    "Q": {"preset": "", "value": 35},
    "parts": {"series": "E24", "use": "pairs",
              "capacitor_tolerance_fraction": None, "capacitor_tolerance_F": None,
              "resistor_tolerance_fraction": None,
              "fitted": {"Rext_ohm": None, "C1_F": None, "C2_F": None}},
    "coil_tolerance": {"L_fraction": 0.02, "R_fraction": 0.1},
    "spread": {"trials": 1000, "seed": 1},
    "sweep": {"from_Hz": 10000000.0, "to_Hz": 17000000.0, "points": 701},
}


def changed(path, value):
    d = copy.deepcopy(good)
    *parents, last = path.split("/")
    node = d
    for p in parents:
        node = node[p]
    if value == "<remove>":
        del node[last]
    else:
        node[last] = value
    return json.dumps(d)


seeds = [json.dumps(good), json.dumps(good, indent=2)]
for path, value in [
    ("topology", "differential"), ("topology", "behind-emc"), ("topology", "balun"),
    ("coil/source", "geometry"), ("coil/source", "measurement"),
    ("Q/preset", "reference pages ISO/IEC 15693"), ("parts/fitted/C1_F", 3.9e-11),
    ("parts/capacitor_tolerance_F", 2.5e-13), ("parts/series", "E192"),
    # untidy: each is refused
    ("version", 2), ("version", "1"), ("format", "other"), ("Za_ohm", "<remove>"),
    ("Za_ohm", -50), ("Za_ohm", 1e308), ("coil/typed/L_nH", 635),
    ("coil/typed/L_H", "635 nH"), ("coil/typed/L_H", True), ("sweep/to_Hz", 1e6),
    ("sweep/points", 70.5), ("sweep/points", 1e9), ("spread/trials", 0),
    ("spread/seed", 18446744073709551615), ("topology", "triangle"), ("parts/series", "E25"),
    ("Q/preset", "ISO 9999"), ("coil_tolerance/L_fraction", 1),
    ("measurement", {"path": "gone.s1p", "kind": "coil"}),
    ("measurement", {"path": "", "kind": "tuned-antenna"}),
    ("measurement", {"path": "x.s1p", "kind": "neither"}),
    ("coil", []), ("emc", None),
]:
    seeds.append(changed(path, value))
seeds += ['', '{', '[]', 'null', '{"format":"antenna_tuner design","version":1}',
          '[' * 40 + ']' * 40, '{"format":"antenna_tuner design","version":1e0}',
          '\ufeff' + json.dumps(good), json.dumps(good).replace('"Za_ohm": 50', '"Za_ohm": NaN')]

out = here / "corpus-design"
out.mkdir(exist_ok=True)
for old in out.iterdir():
    old.unlink()
for text in seeds:
    data = text.encode("utf-8")
    (out / hashlib.sha1(data).hexdigest()[:16]).write_bytes(data)
print(f"{len(seeds)} seeds in {out.relative_to(root)}")
