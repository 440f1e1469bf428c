#!/usr/bin/env python3
"""Writes detailing/resources/Sections.XML from tools/catalogue/selvac_sections.txt
and tools/catalogue/torvane_sections.txt.

With --check it writes nothing and fails when the committed file differs from
what the source gives."""
import math
import os
import sys
from xml.sax.saxutils import quoteattr

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
SOURCE = os.path.join(HERE, "selvac_sections.txt")
TORVANE_SOURCE = os.path.join(HERE, "torvane_sections.txt")
TARGET = os.path.join(ROOT, "detailing", "resources", "Sections.XML")


def read_source(path, columns=10):
    blocks, rows, current = {}, [], None
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            if line.startswith("["):
                current = line.strip("[]").strip()
                blocks.setdefault(current, {})
                continue
            if current == "sections":
                cells = line.split()
                if len(cells) != columns:
                    sys.exit(f"{path}:{number}: a section row needs {columns} columns")
                rows.append((number, cells))
            elif current == "sleeves":
                # "<range or line> <depth> = <sleeve reference>"; the reference may hold blanks
                if "=" not in line:
                    sys.exit(f"{path}:{number}: a sleeve line reads: range depth = reference")
                key, value = line.split("=", 1)
                blocks[current][" ".join(key.split())] = value.strip()
            elif "=" in line:
                key, value = line.split("=", 1)
                blocks[current][key.strip()] = value.strip()
            else:
                sys.exit(f"{path}:{number}: cannot read this line")
    return blocks, rows


def yes(text):
    return {"yes": "true", "no": "false"}[text]


def pair(text):
    return [int(v) for v in text.split(",")]


def tenths(thick):
    return int(round(float(thick) * 10))


def up5(v):
    return int(math.ceil(v / 5.0) * 5)


def attrs(**kw):
    return " ".join(f"{k}={quoteattr(str(v))}" for k, v in kw.items())


def torvane_lines():
    blocks, rows = read_source(TORVANE_SOURCE, columns=6)
    cat = blocks["torvane"]
    ranges = [r.strip() for r in cat["ranges"].split(",")]
    letters = {name.split(" ", 1)[1]: block["letter"] for name, block in blocks.items() if name.startswith("range ")}
    out = [f'  <TorvaneSections defaultRange={quoteattr(cat["default_range"])}>']
    for r in ranges:
        out.append(f"    <Range name={quoteattr(r)}/>")
    for number, cells in rows:
        rng, depth, flange, lip, thick, enabled = cells
        if rng not in ranges or rng not in letters:
            sys.exit(f"{TORVANE_SOURCE}:{number}: unknown range {rng}")
        depth, flange, lip, t10 = int(depth), int(flange), int(lip), tenths(thick)
        t = t10 / 10.0
        ref = f"{letters[rng]}{depth}/{t10}"
        weight = 7.85e-3 * t * (depth + 2 * flange + 2 * lip - 4 * t)
        head = attrs(reference=ref, partReference=ref.replace("/", ""), range=rng, depth=depth,
                     weightPerMetre=f"{weight:.2f}", enabled=yes(enabled))
        sleeve = blocks.get("sleeves", {}).get(f"{rng} {depth}")
        if sleeve:
            head += " " + attrs(sleeveRef=sleeve)
        out.append("    <Section " + head + "/>")
    out.append("  </TorvaneSections>")
    return out


def main():
    blocks, rows = read_source(SOURCE)
    cat = blocks["catalogue"]
    ranges = [r.strip() for r in cat["ranges"].split(",")]
    lines = {name.split(" ", 1)[1]: line_def for name, line_def in blocks.items() if name.startswith("line ")}

    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           "<!-- Made by tools/catalogue/make_sections_xml.py from tools/catalogue/selvac_sections.txt",
           "     and tools/catalogue/torvane_sections.txt; change the sources and run the tool again",
           "     rather than editing this file. -->",
           '<Sections format="1">',
           f'  <SelvacSections defaultRange={quoteattr(cat["default_range"])}>']
    for r in ranges:
        out.append(f"    <Range name={quoteattr(r)}/>")
    for name, line_def in lines.items():
        if line_def.get("hole_types"):
            codes, limit = line_def["hole_types"].split("/")
            out.append("    <HoleTypeCount " + attrs(line=line_def["code"], standardCodes=codes.strip(),
                                                     maxOtherCodes=limit.strip()) + "/>")

    for number, cells in rows:
        line, rng, web, flange, lip, thick, single, assembly, compound, enabled = cells
        if line not in lines:
            sys.exit(f"{SOURCE}:{number}: unknown line {line}")
        if rng not in ranges:
            sys.exit(f"{SOURCE}:{number}: unknown range {rng}")
        line_def = lines[line]
        web, flange, lip, t10 = int(web), int(flange), int(lip), tenths(thick)
        t = t10 / 10.0
        base = f"{line_def['letter']}{web}/{flange}/{t10}"
        legacy = line_def.get("legacy_letter", "")
        for twin in ([False, True] if compound == "yes" else [False]):
            ref = base + ("x2" if twin else "")
            partner = (base if twin else base + "x2") if compound == "yes" else ""
            letter = line_def["compound_letter"] if twin else line_def["letter"]
            part = f"{letter}{web:03d}{flange:03d}{t10 * 10:03d}"
            weight = 7.85e-3 * t * (web + 2 * flange + 2 * lip - 4 * t) * (2 if twin else 1)
            depth_min = max(15, lip + 10)
            depth_max = max(depth_min + 5, web // 2 - 20)
            depth_std = min(depth_max, max(depth_min, up5(lip + 15)))
            plain_min, plain_max = pair(line_def["notch_plain"])
            f_min, f_max, f_def = pair(line_def["notch_formed"])
            c_min, c_max = pair(line_def["crimpend_range"])
            options = {o.strip() for o in line_def["options"].split(",")}
            head = attrs(reference=ref, partReference=part, range=rng, line=line_def["code"],
                         enabled=yes(enabled), compound=str(twin).lower(), compoundPartner=partner,
                         single=yes(single), assembly=yes(assembly), holeKey=f"{line_def['letter']}{web}",
                         weightPerMetre=f"{weight:.2f}", webDepth=web, topFlangeDepth=flange,
                         bottomFlangeDepth=flange, lipDepth=lip, thickness=f"{t:.1f}")
            if legacy:
                head += " " + attrs(legacyReferences=legacy + ref[len(line_def["letter"]):])
            sleeve = blocks.get("sleeves", {}).get(f"{line} {web}")
            if sleeve and not twin:
                head += " " + attrs(sleeveRef=sleeve)
            out.append(f"    <Section {head}>")
            out.append("      <Lengths " + attrs(max=line_def["max_length"], minLeftOverhang=line_def["min_overhang"],
                                                 minDatum1t2=line_def["min_span"], minDatum2t3=line_def["min_span"],
                                                 minDatum3t4=line_def["min_span"],
                                                 minRightOverhang=line_def["min_overhang"]) + "/>")
            out.append("      <Options " + attrs(cleatHoles=str("cleat" in options).lower(),
                                                 stayHoles=str("stay" in options).lower(),
                                                 fireSlots=str("fire" in options).lower(),
                                                 sleeveHoles=str("sleeve" in options).lower(),
                                                 tubeRestraints=str("tube" in options).lower(),
                                                 roofStruts=str("struts" in options).lower()) + "/>")
            out.append("      <Crimpends " + attrs(endCounts=line_def["crimpend_ends"],
                                                   defaultLeftDepth=line_def["crimpend_default"],
                                                   defaultRightDepth=line_def["crimpend_default"],
                                                   minDepth=c_min, maxDepth=c_max) + "/>")
            out.append("      <Notches " + attrs(endCounts=line_def["notch_ends"]) + ">")
            for corner in range(1, 5):
                out.append("        <Corner " + attrs(n=corner, lengthMin=plain_min, lengthMax=plain_max,
                                                      crimpendLengthMin=f_min, crimpendLengthMax=f_max,
                                                      crimpendLengthDefault=f_def, depthMin=depth_min,
                                                      depthMax=depth_max, depthDefault=depth_std) + "/>")
            out.append("      </Notches>")
            out.append("    </Section>")
    out.append("  </SelvacSections>")
    out += torvane_lines()
    out += ["</Sections>", ""]
    text = "\n".join(out)
    if "--check" in sys.argv[1:]:
        with open(TARGET, encoding="utf-8", newline="") as f:
            if f.read() != text:
                sys.exit(f"{TARGET} is not what its sources give: run {sys.argv[0]}")
        return
    with open(TARGET, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    print(f"wrote {TARGET}")


if __name__ == "__main__":
    main()
