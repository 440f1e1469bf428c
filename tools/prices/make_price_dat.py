#!/usr/bin/env python3
"""Writes detailing/resources/PRICE.DAT from tools/prices/price_list.txt.

The price list is fixed-width records of 61 bytes: reference (12), description
(40), price (6), unit (1), CR LF; the first record is the header text.

With --check it writes nothing and fails when the committed file differs from
what the source gives."""
import itertools
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
SOURCE = os.path.join(HERE, "price_list.txt")
TARGET = os.path.join(ROOT, "detailing", "resources", "PRICE.DAT")


def expand(pattern):
    """Every text the pattern stands for, {a,b} taking each of its texts in turn."""
    parts = re.split(r"(\{[^}]*\})", pattern)
    choices = [p[1:-1].split(",") if p.startswith("{") else [p] for p in parts]
    return ["".join(c) for c in itertools.product(*choices)]


def record(ref, description, price, unit, number):
    if len(ref) > 12:
        sys.exit(f"{SOURCE}:{number}: the reference {ref!r} is longer than 12 characters")
    if len(description) > 40:
        sys.exit(f"{SOURCE}:{number}: the description is longer than 40 characters")
    text = f"{price:.2f}"
    if len(text) > 6:
        sys.exit(f"{SOURCE}:{number}: the price {text} is wider than 6 characters")
    return ref.ljust(12) + description.ljust(40) + text.rjust(6) + unit + "\r\n"


def main():
    header, records, seen = None, [], set()
    with open(SOURCE, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.split("#", 1)[0].rstrip()
            if not line.strip():
                continue
            if line.startswith("header"):
                header = line.split("=", 1)[1].strip()
                continue
            # The key may hold blanks ("QL1 (Pair)"): it ends at the unit column.
            m = re.match(r"^(.+?)\s+([EM])\s+(\d+(?:\.\d+)?)\s+(.+)$", line)
            if not m:
                sys.exit(f"{SOURCE}:{number}: a line reads: key unit price description")
            key, unit, price, description = m.group(1).strip(), m.group(2), float(m.group(3)), m.group(4).strip()
            for ref in expand(key):
                if ref in seen:
                    sys.exit(f"{SOURCE}:{number}: the reference {ref!r} is listed twice")
                seen.add(ref)
                records.append(record(ref, description, price, unit, number))
    if not header or len(header) > 59:
        sys.exit(f"{SOURCE}: the header is missing or longer than 59 characters")
    data = (header.ljust(59) + "\r\n" + "".join(records)).encode("cp1252")
    if "--check" in sys.argv[1:]:
        with open(TARGET, "rb") as f:
            if f.read() != data:
                sys.exit(f"{TARGET} is not what its source gives: run {sys.argv[0]}")
        return
    with open(TARGET, "wb") as f:
        f.write(data)
    print(f"wrote {TARGET} ({len(records)} prices)")


if __name__ == "__main__":
    main()
