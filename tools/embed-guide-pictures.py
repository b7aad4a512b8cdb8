#!/usr/bin/env python3
"""Puts the workbench's screenshots into the user guide.

The guide is one file that needs nothing beside it (a colleague opens it from
anywhere), so its pictures are data: addresses. Each <img> with a
data-picture="NAME" attribute gets docs/screenshots/NAME.png:

    tools/embed-guide-pictures.py            # after new screenshots in docs/screenshots
"""
import base64
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
GUIDE = ROOT / "docs" / "guide" / "antenna-guide.html"
PICTURES = ROOT / "docs" / "screenshots"


def embed(match):
    name = match.group(2)
    picture = PICTURES / (name + ".png")
    if not picture.is_file():
        sys.exit(f"{picture}: no such screenshot")
    data = base64.b64encode(picture.read_bytes()).decode("ascii")
    return f'{match.group(1)}src="data:image/png;base64,{data}"'


def main():
    text = GUIDE.read_text(encoding="utf-8")
    tag = re.compile(r'(<img [^>]*data-picture="([a-z0-9-]+)" )src="[^"]*"')
    new, count = tag.subn(embed, text)
    if count == 0:
        sys.exit(f"{GUIDE}: no <img data-picture=...> to fill")
    GUIDE.write_text(new, encoding="utf-8")
    print(f"{GUIDE.relative_to(ROOT)}: {count} pictures")


if __name__ == "__main__":
    main()
