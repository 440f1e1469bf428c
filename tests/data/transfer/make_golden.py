#!/usr/bin/env python3
"""Writes the golden transfer files of the transfer tests, field by field from
the record layout (columns are 1-based, as the layout tables give them).

    python3 make_golden.py        # in this folder

JOB.HQF / JOB.PDZ: the unphased project of TransferGoldenTest.cpp.
PHASE.HQF / PHASE.PDZ: phase P1 of the phased project.
"""

RECORD = 1536


def record(fields):
    """fields: list of (first column, text); widths are the texts' lengths."""
    data = [" "] * RECORD
    for column, text in fields:
        for i, c in enumerate(text):
            assert data[column - 1 + i] == " " or c == data[column - 1 + i], (column, text)
            data[column - 1 + i] = c
    assert len(data) == RECORD
    return "".join(data) + "\r\n"


def left(text, width):
    assert len(text) <= width, text
    return text.ljust(width)


def header(rtype, part="", customer="", project="", order="", phase="", drawing="", mark="", qty="", length="",
           angle=""):
    return [(1, left(rtype, 2)), (3, left(part, 10)), (13, left(customer, 20)), (33, left(project, 20)),
            (53, left(order, 10)), (63, left(phase, 8)), (71, left(drawing, 6)), (77, left(mark, 6)),
            (83, left(qty, 5)), (88, left(length, 5)), (93, left(angle, 3))]


STAMP = "03/03/2025 14:05:09"


def aa():
    return record(header("AA", "HALDOR2", STAMP))


def ah(ref, qty, connections):
    return record(header("AH") + [(96, left(ref, 15)), (111, qty), (116, connections)])


def sv(rtype, part, customer, project, order, phase, mark, qty, length, angle, ends="", details=(),
       assembly=None, connections=""):
    """ends: columns 96-131 as one text (Crimpend 1, 2, notches 1-4);
    details: (Y code, Y, X, shape) each; assembly: (mark, key, connections)."""
    fields = header(rtype, part, customer, project, order, phase, mark, mark, qty, length, angle)
    if ends:
        assert len(ends) == 36
        fields.append((96, ends))
    assert len(details) <= 110
    for i, (code, y, x, shape) in enumerate(details):
        at = 132 + 12 * i
        fields += [(at, left(code, 2)), (at + 2, y), (at + 5, x), (at + 10, left(shape, 2))]
    if assembly:
        fields += [(1453, left(assembly, 15)), (1468, "0000"), (1472, connections)]
    return record(fields)


def plain_ends():
    # no forming: lengths "000", no in/out code, notches "000" + "0000"
    return "000" + " " + "000" + " " + ("000" + "0000") * 4


CUSTOMER, PROJECT, ORDER = "CLIENT LTD", "PROJ 1", "C-100"


def job():
    hqf = [aa()]
    common = dict(customer=CUSTOMER, project=PROJECT, order=ORDER, phase="")
    # B1: cleat holes (5 mm off each end), a pair about the centre line of a 145 web
    hqf.append(sv("SV", "L145065160", mark="B1", qty="00002", length="05990", angle="00 ", ends=plain_ends(),
                  details=[("WB", "042", "00295", "14"), ("WB", "102", "00295", "14")], **common))
    # B2: Crimpend in at the left, out at the right, standard notches at all four corners
    ends = "150I" + "150O" + "035" + "0100" + "035" + "0100" + "035" + "0100" + "035" + "0100"
    hqf.append(sv("SV", "L145065160", mark="B2", qty="00001", length="04500", angle="00 ", ends=ends,
                  details=[("A1", "060", "00040", "14"), ("A2", "080", "00060", "14"),
                           ("WB", "072", "04000", "14")], **common))
    # B3: compound, a hole through all four flanges
    hqf.append(sv("SQ", "Q145065160", mark="B3", qty="00003", length="03000", angle="00 ", ends=plain_ends(),
                  details=[(c, "025", "01000", "14") for c in ("F1", "F2", "F3", "F4")], **common))

    pdz = [aa(), ah("A1", "00002", "00010"), ah("A2", "00001", "00000")]
    # A1: bars with connection holes; connections = holes x bar qty x assembly qty
    pdz.append(sv("SV", "L175065160", mark="C1", qty="00001", length="02000", angle="00 ", ends=plain_ends(),
                  details=[("WB", "072", "00100", "14")], assembly="A1", connections="02", **common))
    pdz.append(sv("SV", "L175065160", mark="C2", qty="00002", length="02500", angle="00 ", ends=plain_ends(),
                  details=[("WB", "072", "00100", "14"), ("WB", "072", "02400", "14")], assembly="A1",
                  connections="08", **common))
    # A2: 115 hole details: 110 in the bar's record, 5 in its continuation record
    details = [("WB", "072", "%05d" % (100 + 60 * i), "12") for i in range(115)]
    pdz.append(sv("SV", "L145065160", mark="D1", qty="00001", length="08000", angle="00 ", ends=plain_ends(),
                  details=details[:110], assembly="A2", connections="00", **common))
    pdz.append(sv("SV", "L145065160", mark="D1", qty="99999", length="", angle="", ends="",
                  details=details[110:], assembly="A2", connections="00", **common))
    return hqf, pdz


def phase():
    common = dict(customer=CUSTOMER, project="PHASED", order="C-200", phase="P1")
    hqf = [aa(), sv("SV", "L145065160", mark="E1", qty="00004", length="03000", angle="00 ", ends=plain_ends(),
                    details=[("WB", "072", "00500", "14")], **common)]
    pdz = [aa(), ah("A3", "00001", "00002"),
           sv("SV", "L145065160", mark="F1", qty="00002", length="02000", angle="00 ", ends=plain_ends(),
              details=[("WB", "072", "00100", "14")], assembly="A3", connections="02", **common)]
    return hqf, pdz


def write(name, records):
    data = "".join(records).encode("cp1252")
    assert len(data) == 1538 * len(records)
    with open(name, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    hqf, pdz = job()
    write("JOB.HQF", hqf)
    write("JOB.PDZ", pdz)
    hqf, pdz = phase()
    write("PHASE.HQF", hqf)
    write("PHASE.PDZ", pdz)
