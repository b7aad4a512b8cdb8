#!/usr/bin/env python3
"""Writes the seed corpus: the texts whose reading matters, one file each.

Each file is the separator byte ("." or ",") followed by the field text; the
file name says what the text is about. Re-run after editing the table:
    fuzz/make_seeds.py
"""
import os
import pathlib

SEEDS = [
    # worked examples of the conversions
    ("worked-0.13", ".", "0.13"), ("worked-60.5", ".", "60.5"), ("worked-0.1", ".", "0.1"),
    ("worked-1.47", ".", "1.47"), ("worked-13.56", ".", "13.56"), ("worked-2.675", ".", "2.675"),
    ("worked-0.995", ".", "0.995"), ("worked-99.995", ".", "99.995"),
    ("worked-0.12186953", ".", "0.12186953"), ("worked-0.0001", ".", "0.0001"),
    ("worked-minus-0.004", ".", "-0.004"), ("worked-minus-0.006", ".", "-0.006"),
    ("worked-minus-0.5", ".", "-0.5"), ("worked-123456.789", ".", "123456.789"),
    ("worked-1e16", ".", "1e16"), ("worked-1e18", ".", "1e18"), ("worked-1e20", ".", "1e20"),
    ("worked-0.125", ".", "0.125"), ("worked-minus-0.125", ".", "-0.125"),
    ("worked-0.00001", ".", "0.00001"), ("worked-1e14", ".", "1e14"), ("worked-1e15", ".", "1e15"),
    ("worked-999999999999999.9", ".", "999999999999999.9"), ("worked-228.8", ".", "228.8"),
    # accepted oddities
    ("spaces-around", ".", " 60.5 "), ("plus-point-five", ".", "+.5"), ("five-point", ".", "5."),
    ("point-alone", ".", "."), ("minus-point", ".", "-."), ("exponent-letter-only", ".", "1e"),
    ("exponent-plus-only", ".", "1E+"), ("exponent-3", ".", "1e3"), ("point-e5", ".", ".E5"),
    ("leading-zeros", ".", "007"), ("exponent-leading-zeros", ".", "1e0000000001"),
    ("exponent-499", ".", "1e499"), ("exponent-minus-499", ".", "1e-499"),
    ("twenty-digits", ".", "12345678901234567890"), ("mantissa-and-exponent", ".", "12.345e1"),
    ("negative-zero", ".", "-0"), ("spaces-then-sign", ".", "   -1.5e-3   "),
    # range boundaries
    ("1e500", ".", "1e500"), ("1e39", ".", "1e39"), ("1e-50", ".", "1e-50"),
    ("largest-float", ".", "3.4028235e38"), ("beyond-largest-float", ".", "3.4028236e38"),
    ("minus-largest-float", ".", "-3.4028235e38"), ("float-threshold-below", ".",
     "340282356779733661637539395458142568447.9"),
    ("float-threshold", ".", "340282356779733661637539395458142568448"),
    ("float-threshold-minus", ".", "-340282356779733661637539395458142568448"),
    ("below-float-range", ".", "1e-46"), ("smallest-float", ".", "1e-45"),
    ("float-tie-to-zero", ".", "7.006492321624085354618647916449580656401309709382578858785341419448955413429303e-46"),
    ("float-min-normal", ".", "1.1754943508222875e-38"),
    ("extended-max", ".", "1.18973149535723176502e4932"), ("extended-beyond", ".", "1.2e4932"),
    ("1E4932", ".", "1E4932"), ("1E4999", ".", "1E4999"), ("1e-4999", ".", "1e-4999"),
    ("extended-subnormal", ".", "1e-4940"), ("extended-min-normal", ".", "3.3621031431120935063e-4932"),
    ("power-below-5119", ".", "1" + "0" * 40 + "e-5160"),
    ("power-below-5119-of-a-large-mantissa", ".", "1." + "0" * 400 + "e-4800"),
    ("mantissa-4940-nines", ".", "9" * 4940),
    ("long-fraction", ".", "0." + "0" * 300 + "1"),
    # rejected texts
    ("empty", ".", ""), ("spaces-only", ".", "   "), ("plus", ".", "+"), ("minus", ".", "-"),
    ("e5", ".", "E5"), ("comma-with-point-separator", ".", "1,5"), ("inner-space", ".", "1 5"),
    ("two-points", ".", "1.5.2"), ("hex", ".", "0x10"), ("unit", ".", "12mm"),
    ("tab-before", ".", "\t1"), ("tab-after", ".", "1\t"), ("1e5000", ".", "1e5000"),
    ("spaced-digits", ".", " 1 2"), ("double-sign", ".", "--1"), ("sign-after-space-after-sign", ".", "- 1"),
    ("exponent-twice", ".", "1e5e5"), ("exponent-500-more", ".", "1e5001"),
    ("exponent-minus-5000", ".", "1e-5000"), ("zero-exponent-5000", ".", "0e5000"),
    ("exponent-500-then-digit", ".", "0e-5009"),
    ("nul-byte", ".", "1\0"), ("full-width-digit", ".", "\uff11".encode("utf-8").decode("latin-1")),
    ("placeholder", ".", "Edit7"), ("nonbreaking-space", ".", "\xa01"),
    # a comma separator
    ("comma-0,13", ",", "0,13"), ("comma-with-point-text", ",", "0.13"), ("comma-60,5", ",", "60,5"),
    ("comma-alone", ",", ","), ("comma-exponent", ",", "-1,5E-7"), ("comma-twice", ",", "1,5,2"),
    ("comma-1e16", ",", "1e16"), ("comma-99,995", ",", "99,995"),
]


def main():
    corpus = pathlib.Path(__file__).resolve().parent / "corpus"
    corpus.mkdir(exist_ok=True)
    for old in corpus.iterdir():
        old.unlink()
    names = set()
    for name, separator, text in SEEDS:
        assert name not in names, name
        names.add(name)
        (corpus / name).write_bytes(separator.encode() + text.encode("latin-1"))


if __name__ == "__main__":
    main()
