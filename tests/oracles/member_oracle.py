#!/usr/bin/env python3
"""Hand-checked cases of the channel member checks, recomputed in single
precision from the written formulas, independent of the C++ engine.

Every stored working value is rounded to single precision (f32) as the engine
stores it. The printed figures are the ones tests/design/engine/OracleCasesTest.cpp
expects; run this script after a formula changes and compare.

    python3 tests/oracles/member_oracle.py

The column base connection cases are compared with the engine itself: the program
built from tests/oracles/connection_cases.cpp prints each case's calculation trace
and result, and this script recomputes every line and says where a digit differs
(ctest runs it so):

    python3 tests/oracles/member_oracle.py --check-connections build/bin/connection_cases
"""
import math
import struct
import subprocess
import sys
from decimal import ROUND_HALF_UP, Decimal

E = 205000.0
PI = 3.1415926


def f32(x):
    return struct.unpack("<f", struct.pack("<f", x))[0]


def section(D=200.0, B=75.0, t_stored=2.0, area=7.5, mass=6.0, Ix=470.0, Iy=57.0, Zx=47.0, Zc=44.0, py=390.0):
    """A record as the test fixture writes it (stored units), read as the engine reads it."""
    s = {}
    s["D"], s["B"], s["py"] = f32(D), f32(B), f32(py)
    s["t"] = f32(f32(t_stored) - 0.04)
    s["A"] = f32(f32(area) * 100)
    s["Mass"] = f32(mass)
    s["Ix"] = f32(f32(Ix) * 1e4)
    s["Iy"] = f32(f32(Iy) * 1e4)
    s["Zx"] = f32(f32(Zx) * 1e3)
    s["Zc"] = f32(f32(Zc) * 1e3)
    # The rest of the fixture record, for the column.
    s["Q"], s["Zy1"], s["Zy2"] = f32(0.62), f32(f32(10.7) * 1e3), f32(f32(12.1) * 1e3)
    s["J"], s["Cw"] = f32(f32(0.096) * 1e4), f32(f32(4500) * 1e6)
    s["xs"], s["xc"], s["es"] = f32(f32(3.3) * 10), f32(21.2), f32(10.3)
    s["rx"] = f32(math.sqrt(s["Ix"] / s["A"]))
    s["ry"] = f32(math.sqrt(s["Iy"] / s["A"]))
    return s


def udl_deflection(P, L, Ix, ns):
    kd = 1.0 / 185.0 if ns == 2 else 5.0 / 384.0
    return f32(kd * (1000 * P) * (1000 * L) ** 3 / (E * Ix))


def shear_capacity(s):
    qcr = (1000.0 * s["t"] / s["D"]) ** 2
    return f32(s["D"] * s["t"] * min(0.6 * s["py"], qcr) / 1000)


def moment_capacity(s):
    return f32(s["py"] * s["Zc"] / 1e6)


def joint_capacity(s):
    t, py = s["t"], s["py"]
    Pb = 12 * t * py / 1000
    if t <= 3:
        return f32(Pb * (2.1 + 0.05 * (t - 1)) + Pb * (1.65 + 0.45 * t))
    return f32(Pb * 2.2 + 36 * t * py / 1000)


def buckling_moment(s, Le, C):
    lam = Le / s["ry"]
    ME = PI * PI * E * s["A"] * s["D"] * C / (2 * lam * lam) * math.sqrt(
        1 + 0.05 * (Le * s["t"] / (s["ry"] * s["D"])) ** 2)
    My = s["Zx"] * s["py"]
    eta = max(0.002 * (lam - 40 * C), 0.0)
    total = (1 + eta) * ME + My
    m = (total - math.sqrt(total * total - 4 * My * ME)) / 2
    return f32(min(m, s["Zc"] * s["py"]))


def column_compression(s, H, load1, load2, lfac1, lfac2, ex, ey, eccentric, udl1=0.0, ufac1=1.4, kA=1.0, kB=1.0,
                       cbx=1.0, cby=1.0):
    """A single channel column, compression types "C " (no lateral load 2)."""
    G = 79000.0
    H, load1, load2, lfac1, lfac2, ex, ey, udl1, ufac1, kA, kB, cbx, cby = map(
        f32, (H, load1, load2, lfac1, lfac2, ex, ey, udl1, ufac1, kA, kB, cbx, cby))
    LeB, Le = H * 1000 * kB, H * 1000 * kA
    Fc = f32(lfac1 * load1 + lfac2 * load2 + H * s["Mass"] * 9.81 / 1000 * 1.4)
    Wu1 = M1 = V1 = 0.0
    if udl1 > 0:
        Wu1 = f32(udl1 * H)
        W1 = f32(Wu1 * ufac1)
        M1 = f32(W1 * H / 8 * 1e6)
        V1 = f32(W1 / 2)
    Mcy = f32(s["py"] * min(s["Zy1"], s["Zy2"]))
    Mcx = f32(s["py"] * s["Zc"])
    MLT = f32(buckling_moment(s, LeB, cby) / 1e6)
    if eccentric == 1:
        ex = ey = 0.0
    Pcs = f32(s["Q"] * s["A"] * s["py"])
    Pex = f32(PI * PI * E * s["Ix"] / (Le * Le))
    Pey = f32(PI * PI * E * s["Iy"] / (Le * Le))
    lam = Le / s["ry"]
    eta = 0.002 * (lam - 20) if f32(lam) > 20 else 0.0

    def perry(eta, Pe, Ps):
        total = (1 + eta) * Pe + Ps
        return (total - math.sqrt(total * total - 4 * Pe * Ps)) / 2
    Pc0 = f32(perry(eta, Pey, Pcs))
    Pc1 = f32(Mcy * Pc0 / (Mcy + Pc0 * s["es"]))
    x0 = abs(s["xc"]) + abs(s["xs"])
    r0 = math.sqrt(x0 * x0 + s["ry"] ** 2 + s["rx"] ** 2)
    PT = (2 * PI * PI * E * s["Cw"] / (Le * Le) + G * s["J"]) / (r0 * r0)
    beta = 1 - (x0 / r0) ** 2
    PTF = f32(((PT + Pex) - math.sqrt((PT + Pex) ** 2 - 4 * beta * PT * Pex)) / (2 * beta))
    if Pey > PTF:
        Le2 = math.sqrt(Pey / PTF) * Le
        eta2 = 0.002 * (Le2 / s["ry"] - 20) if Le2 / s["ry"] > 20 else 0.0
        Pex = f32(PI * PI * E * s["Ix"] / (Le2 * Le2))
        Pey = f32(PI * PI * E * s["Iy"] / (Le2 * Le2))
        Pc = f32(perry(eta2, Pey, Pcs))
    else:
        Pc = Pc1
    Pv = shear_capacity(s)
    L = H * 1000
    P = load1 + load2 + H * s["Mass"] * 9.81 / 1000
    e = ey
    d_ud1m = f32(5.0 / 384 * (1000 * Wu1) * L ** 3 / (E * s["Ix"])) if udl1 > 0 else 0.0
    d_axm = f32((1000 * P) * e * L * L / (16 * E * s["Ix"])) if (udl1 > 0 and e != 0) else 0.0
    d_ud1 = f32((1000 * Wu1) * L ** 3 / (79.041 * E * s["Ix"])) if udl1 > 0 else 0.0
    d_ax = f32(0.0642 * (1000 * P) * e * L * L / (E * s["Ix"])) if e != 0 else 0.0
    e_yy = 0.0 if eccentric == 1 else s["xc"] + ex
    d_yy = f32(0.0642 * (1000 * P) * e_yy * L * L / (E * s["Iy"])) if e_yy != 0 else 0.0
    if udl1 > 0:
        p1, mid1 = f32(d_ax + d_ud1), f32(d_axm + d_ud1m)
        d1 = p1 if abs(p1) >= abs(mid1) else mid1
    else:
        d1 = d_ax
    F = Fc * 1000.0
    Mx = f32(F * ey) if eccentric == 2 else 0.0
    My = f32(F * abs(s["xc"] + ex)) if eccentric == 2 else 0.0
    UF1 = f32(F / Pcs + abs(Mx) / Mcx + abs(My) / Mcy)
    UF2 = f32((abs(Mx) / Mcx) ** 2 + (V1 / Pv) ** 2) if udl1 > 0 else 0.0
    UF4 = f32(F / Pcs + abs(Mx / 2 + M1) / Mcx + abs(My / 2) / Mcy) if udl1 > 0 else 0.0

    def amplified(M, Pe, cb, Mc):
        # At or beyond the Euler load the amplified term has no finite value.
        if M == 0:
            return 0.0
        amplifier = 1 - F / Pe
        return abs(M) / (amplifier * cb * Mc) if amplifier > 0 else math.inf

    def Ty(M):
        return amplified(M, Pey, cby, Mcy)
    if ey == 0 and udl1 == 0:
        OBC1 = f32(F / Pc + amplified(Mx, Pex, cbx, Mcx) + Ty(My))
    else:
        OBC1 = f32(F / Pc + abs(Mx) / (MLT * 1e6) + Ty(My))
    OBC2 = f32(F / Pc + abs(Mx / 2 + M1) / (MLT * 1e6) + Ty(My / 2)) if udl1 > 0 else 0.0
    un = [f32(F / Pc), f32(F / Pex), f32(F / Pey)]
    return {"Fc": Fc, "local": max(UF1, UF2, UF4), "buckling": max(OBC1, OBC2), "axial": max(un),
            "d1": d1, "r1": f32(L / d1) if d1 else 0.0, "dyy": d_yy, "ryy": f32(L / d_yy) if d_yy else 0.0,
            "V1": V1}


def fmt(x, decimals=3):
    return "%.*f" % (decimals, x)


def floor_beam_simple(s, L, c, gd, qs, DLF, SLF):
    """Single span between beams: loads, capacities, results and hand-over."""
    L, c, gd, qs, DLF, SLF = map(f32, (L, c, gd, qs, DLF, SLF))
    Wd = f32(L * c * gd + s["Mass"] * L * 9.81 / 1000)
    Fd = f32(Wd * DLF)
    Ws = f32(L * c * qs)
    Fs = f32(Ws * SLF)
    Wt = f32(Wd + Ws)
    Wu = f32(Fs + Fd)
    dT = udl_deflection(Wt, L, s["Ix"], 1)
    LdT = f32(1000 * L / dT)
    Mcx, Pv = moment_capacity(s), shear_capacity(s)
    Wa = min(f32(8 * Mcx / L), f32(2 * Pv))
    area = c * L
    applied = f32(Wu / area)
    capacity = f32(Wa / area)
    return {"Wu": Wu, "applied": applied, "capacity": capacity, "ratio": f32(applied / capacity),
            "LdT": LdT, "reaction": f32(Wu / 2)}


def side_rail(s, L, sp, p, q, PLF, SLF, ns=1):
    """Side rail on cleats, no capping: both load cases."""
    L, sp, p, q, PLF, SLF = map(f32, (L, sp, p, q, PLF, SLF))
    out = {}
    Lr = f32(L / 2) if L <= f32(6.1) else f32(L / 3)
    C = (1.75 if L <= f32(6.1) else 1.0) if ns == 1 else 2.3
    Pv, Pbs = shear_capacity(s), joint_capacity(s)
    for name, load, factor in (("pressure", p, PLF), ("suction", q, SLF)):
        Wu = f32(load * sp * L)
        Wf = f32(Wu * factor)
        d = udl_deflection(Wu, L, s["Ix"], ns)
        Mc = moment_capacity(s) if name == "pressure" else f32(buckling_moment(s, 1000 * Lr, C) / 1e6)
        w = [f32(8 * Mc / L), f32(2 * Pv), f32(2 * 26.98), f32(2 * Pbs)]
        Wa = min(w)
        applied = f32(factor * load)
        capacity = f32(Wa / (sp * L))
        out[name] = {"applied": applied, "capacity": capacity, "ratio": f32(applied / capacity),
                     "deflection": d, "span_over": f32(1000 * L / d), "R": f32(Wf / 2)}
    return out


def main():
    fixture = section()
    heavy = section(mass=10.0)
    print("floor beam, worked example (L 4, c 1, gd 2, qs 3.5, 1.4/1.6, 10 kg/m):")
    r = floor_beam_simple(heavy, 4, 1, 2, 3.5, 1.4, 1.6)
    print("  Wu", fmt(r["Wu"]), "applied", fmt(r["applied"]), "capacity", fmt(r["capacity"]),
          "ratio", fmt(r["ratio"]), "L/dT", fmt(r["LdT"], 1), "reaction", fmt(r["reaction"]))
    print("floor beam, L 3.5, c 1.2, gd 1.5, qs 2.5, 1.4/1.6, 6 kg/m:")
    r = floor_beam_simple(fixture, 3.5, 1.2, 1.5, 2.5, 1.4, 1.6)
    print("  Wu", fmt(r["Wu"]), "applied", fmt(r["applied"]), "capacity", fmt(r["capacity"]),
          "ratio", fmt(r["ratio"]), "L/dT", fmt(r["LdT"], 1), "reaction", fmt(r["reaction"]))
    for L in (4.0, 6.5):
        print("side rail, single span on cleats, L %.1f, centres 1.5, p 0.8, q 0.6, 1.4/1.4:" % L)
        r = side_rail(fixture, L, 1.5, 0.8, 0.6, 1.4, 1.4)
        for name in ("pressure", "suction"):
            x = r[name]
            print("  %s applied %s capacity %s ratio %s deflection %s span/deflection %s R %s" % (
                name, fmt(x["applied"]), fmt(x["capacity"]), fmt(x["ratio"]), fmt(x["deflection"]),
                fmt(x["span_over"], 1), fmt(x["R"])))


def print_columns():
    fixture = section()
    cases = (("column, compression - concentric, H 3, loads 20 and 10 (1.4/1.6):",
              dict(H=3, load1=20, load2=10, lfac1=1.4, lfac2=1.6, ex=0, ey=0, eccentric=1)),
             ("column, compression - eccentric, H 3, loads 12 and 6, ex 10, ey 50, UDL1 0.8:",
              dict(H=3, load1=12, load2=6, lfac1=1.4, lfac2=1.6, ex=10, ey=50, eccentric=2, udl1=0.8)))
    for title, args in cases:
        r = column_compression(fixture, **args)
        print(title)
        print("  Fc", fmt(r["Fc"]), "local", fmt(r["local"]), "buckling", fmt(r["buckling"]),
              "axial", fmt(r["axial"]), "deflection1", fmt(r["d1"]), "H/d1", fmt(r["r1"], 1),
              "deflection yy", fmt(r["dyy"]), "H/dyy", fmt(r["ryy"], 1), "V1", fmt(r["V1"]))


# ---------------------------------------------------------------- column base connections

def vb_fixed(x, decimals, optional=0):
    """Format(x, "##0.000") (optional = 0) or "##0.0##" (decimals 1, optional 2): halves
    away from zero on the exact value, at least one digit before the point."""
    places = decimals + optional
    q = Decimal(x).quantize(Decimal(1).scaleb(-places), rounding=ROUND_HALF_UP)
    text = "%.*f" % (places, q)
    if optional:
        keep = len(text) - optional
        while len(text) > keep and text.endswith("0"):
            text = text[:-1]
    if text.startswith("-") and float(q) == 0:
        text = text[1:]
    return text


def vb_str(x):
    """Str of a single value: a blank before a value of 0 or more, 7 significant
    digits, no trailing zeros, no 0 before the point below 1."""
    x = f32(x)
    if x == 0:
        return " 0"
    text = "%.7g" % abs(x)
    if "e" in text:
        raise ValueError("no exponent form in these cases: %r" % x)
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    if text.startswith("0."):
        text = text[1:]
    return ("-" if x < 0 else " ") + text


def g(x):  # "##0.0##"
    return vb_fixed(x, 1, 2)


def r3(x):  # "##0.000"
    return vb_fixed(x, 3)


MODE_TEXTS = {1: "Foundation Capacity", 2: "Channel Web Local Axial Compression",
              3: "Channel Web Combined Axial, Shear and Bending", 4: "Combined Axial Shear and Bending (Base Leg)",
              5: "Bolt Shear", 6: "Bolt Bearing", 7: "Bolt Tension", 8: "Combined Bolt Shear and Tension",
              9: "Channel Web Axial Tension", 10: "Bolt Shear (Web)", 11: "Bolt Bearing (Cleat Vertical Leg)",
              12: "Bolt Bearing (Web)", 13: "Combined Axial, Shear and Bending (Vertical Leg)",
              14: "Channel Web Combined Axial and Shear", 15: "Channel Web Maximum Shear",
              16: "Cleat Maximum Shear", 17: "Bolt Tension (Web)", 18: "Combined Bolt Shear and Tension (Web)",
              19: "Bolt Tension (Base Leg)", 20: "Bolt Shear (Base Leg)",
              21: "Combined Bolt Shear and Tension (Base Leg)", 22: "Bolt Bearing (Base Leg)",
              23: "Cleat Flexural Buckling (Pey)", 24: "Crimpend Base Leg Maximum Shear"}


class ColumnBase:
    """One column base check on the fixture section, from the written formulas."""

    def __init__(self, shape, ctype, load, plates, grade, support, P, V1, V2):
        sec = section()
        self.D, self.t, self.py = sec["D"], sec["t"], sec["py"]
        self.n = 1 if shape == "Single" else 2
        self.code = {"Crimpend": "A", "Double cleats - cold formed": "D", "Double cleats - hot rolled": "H"}[ctype]
        self.load = "C" if load == "Compression" else "T"
        self.Pc = f32(P) if self.load == "C" else 0.0
        self.Ft = f32(P) if self.load == "T" else 0.0
        self.V1, self.V2 = f32(V1), f32(V2)
        self.plates = plates != "No"
        self.grade = f32(float(grade))
        self.support = support
        self.rows = 1 if (self.code == "A" and self.D < 175) else 2
        self.trace = ["Start Connection checking procedure", "Section Reference = H200075200",
                      "Connection type = " + self.code, "   Ax Load Type = " + self.load, ""]
        self.r = {}  # ratios by name
        self.no_shear = not (self.V1 > 0.001) and not (self.V2 > 0.001)

    # -- shared procedures
    def geometry(self):
        D, t, py = self.D, self.t, self.py
        if self.code == "A":
            self.L, self.tp, self.pyp, self.tpl, self.c0 = D - 2 * (t + 0.04 + 5), t, py, 3.06, 1.464
        elif self.code == "D":
            self.L, self.tp, self.pyp, self.tpl, self.c0 = D - 20, 3.06, 390.0, 3.06, 1.464
        else:
            self.L, self.tp, self.pyp, self.tpl, self.c0 = D - 20, 10.0, 275 * min(1, 11 / (80 / 10 - 4),
                                                                                  19 / (160 / 10 - 4)), 0.0, 2.929

    def foundation(self, tp, L):
        fcu = {"Concrete C25": 25, "Concrete C30": 30}[self.support]
        wb = 2 * (self.c0 + tp) + (self.tpl if self.plates else 0)
        wb = wb * self.n if self.code == "A" else 2 * wb
        area = (wb + (self.t + 0.04) * self.n) * L if (self.code == "D" and self.plates) else wb * L
        self.r["foundation"] = f32(self.Pc / (area * 0.4 * fcu / 1000))

    def short_strut(self):
        if self.code == "A":
            b, kcr, m = self.L, 0.425, self.n
        else:
            b, kcr, m = self.D, 4, 1
        fcr = kcr * 185000 * (self.t / b) ** 2
        beff = b if f32(0.123) > f32(self.py / fcr) else b / (1 + 14 * (math.sqrt(self.py / fcr) - 0.35) ** 4) ** 0.2
        self.Pcs = beff * self.t * m * self.py / 1000
        self.r["short strut"] = f32(self.Pc / (self.n * self.Pcs))

    def tension_capacity(self, wc, clt):
        D, t, py, L, tp, pyp = self.D, self.t, self.py, self.L, self.tp, self.pyp
        if self.code == "A":
            self.Pt = L * t * self.n * py / 1000
            self.r["web tension"] = f32(self.Ft / self.Pt)
        elif wc == "w":
            Aw = (D + 92) * t
            self.Pt = min(Aw * py, (48 / 100 + 0.1) * py * Aw) / 1000
            self.r["web tension"] = f32(self.Ft / (self.n * self.Pt))
        else:
            Al = (L - 36) * tp
            if clt == 2:
                self.Pt = Al * pyp / 1000
            elif self.code == "D":
                self.Pt = min(Al * pyp, 0.58 * Al * pyp) / 1000
            else:
                self.Pt = min(tp * L, 1.2 * Al) * pyp / 1000

    def shear_capacities(self, wc, clt):
        D, t, L, tp, n = self.D, self.t, self.L, self.tp, self.n
        p = self.py if wc == "w" else self.pyp
        Apl = None
        if self.code == "A" and wc == "w":
            Av = L * t * n
        elif self.code == "A":
            e = L - 18 if (D < 175 and n == 2) else L - 36
            Av, Apl = e * tp, (tp + self.tpl) * e
        elif wc == "w":
            Av = (D - 36) * t
        elif self.code == "D":
            Av = (L - 36) * tp
            Apl = (tp + self.tpl) * (L - 36) if (self.plates and clt == 2) else Av
        else:
            Av = 0.9 * (L - 36) * tp
        Pv0 = 0.6 * p * Av / 1000
        if wc == "w":
            Pv = min(Pv0, (1000 * t / (L if self.code == "A" else D)) ** 2 * Av / 1000)
        elif self.code == "H":
            Pv = Pv0
        else:
            Pv = min(Pv0, (1000 * tp / L) ** 2 * Av / 1000)
        Vmax = 0.7 * p * Av / 1.5 / 1000
        if self.load == "T" and wc == "c" and self.code in "AD" and self.plates:
            Pv0 = 0.6 * p * Apl / 1000
            self.Vmaxpl = 0.7 * p * Apl / 1.5 / 1000
        if wc == "w":
            self.Vmaxweb, self.Pvweb, self.Pv0web = Vmax, Pv, Pv0
        else:
            self.Vmaxleg, self.Pvleg, self.Pv0leg = Vmax, Pv, Pv0

    def leg_moduli(self, clt):
        L, tp, pyp = self.L, self.tp, self.pyp
        pb = min((1.13 - 0.0019 * (L / tp) * math.sqrt(pyp / 280)) * pyp, pyp)
        if self.code == "H" and self.load == "T":
            pb = pyp
        self.Mx = L * L * tp * pb / 6 / 1e6
        if self.code == "A" and self.load == "C":
            self.My = L * tp * tp * pb / 6 / 1e6
        elif self.plates and clt == 2:
            self.My = L * pyp * (tp * tp + self.tpl * self.tpl) / 6 / 1e6
        else:
            self.My = L * pyp * tp * tp / 6 / 1e6

    def bolt_resultant(self, wc, clt):
        V1, V2 = self.V1, self.V2
        if self.code == "A":
            if self.n == 1:
                return math.sqrt((0.5 * V1) ** 2 + (0.5 * V2 + 0.25 * V1) ** 2)
            if self.D < 175:
                return math.sqrt((0.5 * V1) ** 2 + (0.5 * V2) ** 2)
            return math.sqrt((0.25 * V1) ** 2 + (0.25 * V2) ** 2)
        if self.load == "C":
            return math.sqrt((0.5 * V1) ** 2 + (0.5 * self.Pc + 0.5 * V1) ** 2)
        if wc == "c" and clt != 1:
            return math.sqrt((0.25 * V1) ** 2 + (0.25 * V2) ** 2)
        return math.sqrt((0.5 * V1) ** 2 + (0.5 * self.Ft + 0.5 * V1) ** 2)

    def bolt_bearing(self, wc):
        t, py, L, tp, pyp = self.t, self.py, self.L, self.tp, self.pyp

        def form(c):
            return c * 16 * t * py / 1000
        if self.code == "A":
            return form(2.1 + (7.5 / 16 - 0.45) * (t - 1) if t <= 3 else 15 / 16 + 1.2)
        if wc == "c":
            if self.code == "D" and self.load == "C":
                return (1.2 + 0.6 * (L - 100) / 32) * 16 * tp * pyp / 1000 if L < 196 else 48 * tp * pyp / 1000
            if self.code == "D":
                return (15 / 16 + 1.2) * 16 * tp * pyp / 1000
            pbb = 460 if self.grade == f32(4.6) else 1035
            Pe = 0.5 * ((L - 100) / 2) * tp * 460 / 1000 if self.load == "C" else 15 * tp * 460 / 1000
            return min(16 * tp * pbb / 1000, Pe)
        if self.load == "C":
            return form(1.65 + 0.45 * t) if t <= 3 else 48 * t * py / 1000
        if self.code == "D":
            return form(2.1 + (13.5 / 16 - 0.45) * (t - 1) if t <= 3 else 27 / 16 + 1.2)
        return form(2.1 + (10.5 / 16 - 0.45) * (t - 1) if t <= 3 else 21 / 16 + 1.2)

    def bolt_checks(self, wc, clt, name):
        Psb, Ptb = (25.12, 30.62) if self.grade == f32(4.6) else (58.88, 70.65)
        RSB = self.bolt_resultant(wc, clt)
        Pbs = self.bolt_bearing(wc)
        s = b = tr = comb = 0.0
        shown = Pbs
        if self.code == "A":
            s, b = RSB / Psb, RSB / Pbs
            entries = [(s, 5), (b, 6)]
            if self.load == "T":
                tr = self.Ft / (self.n * Ptb) if self.D < 175 else self.Ft / (2 * self.n * Ptb)
                comb = (s + tr) / 1.4
                entries += [(tr, 7), (comb, 8)]
        elif wc == "w":
            b = RSB / (self.n * Pbs)
            entries = [(b, 12)]
        elif self.load == "C" or clt == 1:
            s, b, tr = RSB / (2 * Psb), RSB / (2 * Pbs), 0.25 * self.V2 / Ptb
            comb = (s + tr) / 1.4
            entries = [(s, 10), (b, 11), (tr, 17), (comb, 18)]
            if self.load == "C":
                shown = 2 * Pbs
        else:
            s, b, tr = RSB / Psb, RSB / Pbs, 0.25 * self.Ft / Ptb
            comb = (s + tr) / 1.4
            entries = [(s, 20), (b, 22), (tr, 19), (comb, 21)]
        best, mode = None, 0
        for value, code in entries:
            value = f32(value)
            if best is None or value > best:
                best, mode = value, code
        self.r[name] = best
        self.modes[name] = mode
        self.trace += ["BOLTS   ltype = 1", "wcflag = %s   cltflag = %s" % (wc, str(clt) if clt else ""),
                       "RSB = %s   Pbs = %s" % (g(RSB), g(shown)),
                       "shear ratio = %s   Tension ratio = %s" % (g(f32(s)), g(f32(tr))),
                       "combined shr/tens = %s   bearing ratio = %s" % (g(f32(comb)), g(f32(b))), ""]

    def govern(self, candidates):
        best, mode = None, 0
        for value, code in candidates:
            if best is None or value > best:
                best, mode = value, code
        self.governing, self.mode = best, mode

    # -- cleats
    def leg_axial(self):
        L, tp, pyp = self.L, self.tp, self.pyp
        if self.code == "H":
            self.ry = math.sqrt((L * tp ** 3 / 12) / (L * tp))
            lam = 75 / self.ry
            lam0 = 0.2 * math.sqrt(PI * PI * E / pyp)
            eta = max(0.0035 * (lam - lam0), 0)
            pE = PI * PI * E / lam ** 2
            phi = (pyp + (1 + eta) * pE) / 2
            pc = pE * pyp / (phi + math.sqrt(phi * phi - pE * pyp))
            self.Pcleat = L * tp * pc / 1000
            return
        fcr = 78625 * (tp / L) ** 2
        beff = L if f32(0.123) > f32(pyp / fcr) else L / (1 + 14 * (math.sqrt(pyp / fcr) - 0.35) ** 4) ** 0.2
        A = L * tp
        rx = math.sqrt((L ** 3 * tp / 12) / A)
        self.ry = math.sqrt((tp ** 3 * L / 12) / A)
        self.Pcsleg = beff * tp * pyp / 1000
        self.Pey = PI * PI * E * (tp ** 3 * L / 12) / 1000 / 75 ** 2
        r0 = math.sqrt(self.ry ** 2 + rx ** 2)
        PT = (tp ** 3 * L / 3) * 79 / r0 ** 2
        PEx = PI * PI * E * (L ** 3 * tp / 12) / 1000 / 75 ** 2
        PTF = 0.5 * ((PEx + PT) - math.sqrt((PEx + PT) ** 2 - 4 * PEx * PT))
        alpha = math.sqrt(self.Pey / PTF) if self.Pey > PTF else 1
        Le = 75 * alpha
        PE = PI * PI * E * (tp ** 3 * L / 12) / 1000 / Le ** 2
        eta = 0.002 * (Le / self.ry - 20) if Le / self.ry > 20 else 0
        total = (1 + eta) * PE + self.Pcsleg
        self.Pcleat = 0.5 * (total - math.sqrt(total ** 2 - 4 * PE * self.Pcsleg))

    def leg_moment(self):
        L, tp, pyp = self.L, self.tp, self.pyp
        if self.code == "H":
            self.My = tp * tp * L * pyp / 6 / 1e6
            lamLT = 2.8 * math.sqrt(50 * L / tp ** 2)
            lamL0 = 0.4 * math.sqrt(PI * PI * E / pyp)
            etaLT = max(0.007 * (lamLT - lamL0), 0)
            Mp = L * L * tp * pyp / 6 / 1e6
            ME = PI * PI * E * Mp / (lamLT ** 2 * pyp)
            phiB = (Mp + (1 + etaLT) * ME) / 2
            self.Mbr = Mp * ME / (phiB + math.sqrt(phiB ** 2 - Mp * ME))
            return
        Mye = L * L * tp * pyp / 6 / 1e6
        ME = PI * PI * E * (tp * L) * L / (2 * (50 / self.ry) ** 2) * math.sqrt(
            1 + (50 * tp / (self.ry * L)) ** 2 / 20) / 1e6
        eta = 0.002 * (50 / self.ry - 40) if 50 / self.ry > 40 else 0
        total = Mye + (1 + eta) * ME
        self.Mbr = 0.5 * (total - math.sqrt(total ** 2 - 4 * Mye * ME))

    def vertical_leg_combined(self):
        V1, V2, Pc = self.V1, self.V2, self.Pc
        self.r["vert max shear"] = f32(max(0.5 * V1 / self.Vmaxleg, 0.5 * V2 / self.Vmaxleg))
        shear = 0.5 * V1 / self.Pvleg + 0.5 * V2 / self.Pv0leg
        if self.load == "T":
            self.r["vert combined"] = f32(0.5 * self.Ft / self.Pt + shear + 0.025 * V1 / self.Mx +
                                          0.025 * V2 / self.My)
            return
        tc = self.tp + 0.04 if self.code == "D" else self.tp
        Me = (tc + self.t + 0.04) * 0.5 * Pc / 2 / 1000 + 0.025 * V2
        if self.code == "H":
            self.r["vert combined"] = f32(0.5 * Pc / self.Pcleat + shear + 0.025 * V1 / self.Mbr + Me / self.My)
            return
        c1 = 0.5 * Pc / self.Pcsleg + shear + 0.025 * V1 / self.Mx + Me / self.My
        half = 0.5 * Pc / self.Pey
        if half >= 1:
            self.r["half Fc/Pey"] = f32(half)
            self.r["vert combined"] = f32(max(c1, half))
        else:
            c2 = 0.5 * Pc / self.Pcleat + shear + 0.025 * V1 / self.Mbr + Me / ((1 - half) * self.My)
            self.r["vert combined"] = f32(max(c1, c2))

    def web_combined(self):
        n = self.n
        self.r["web max shear"] = f32(max(self.V1 / (n * self.Vmaxweb), self.V2 / (n * self.Vmaxweb)))
        axial = self.Pc / (n * self.Pcs) if self.load == "C" else self.Ft / (n * self.Pt)
        self.r["web combined"] = f32(axial + self.V1 / (n * self.Pvweb) + self.V2 / (n * self.Pv0web))

    def base_leg_combined(self):
        Ft, V1, V2 = self.Ft, self.V1, self.V2
        cap = self.Vmaxpl if (self.code == "D" and self.plates) else self.Vmaxleg
        self.r["half Ft/Pmax"] = f32(max(0.5 * V1 / self.Vmaxleg, 0.5 * Ft / cap))
        ef = 0.0125 if self.code == "D" else 0.025
        self.r["leg combined"] = f32(0.5 * V1 / self.Pvleg + 0.5 * Ft / self.Pv0leg + 0.5 * V2 / self.Pt +
                                     ef * Ft / self.My)

    def check_cleats(self):
        self.geometry()
        cold = self.code == "D"
        r = self.r
        for k in ("foundation", "short strut", "web tension", "half Fc/Pey", "half Ft/Pmax", "vert max shear",
                  "vert combined", "web max shear", "web combined", "leg combined"):
            r[k] = 0.0
        if self.load == "C":
            if self.support != "Steel to steel":
                self.foundation(self.tp, self.L)
            self.leg_axial()
            if self.code == "H":
                self.leg_moment()
            else:
                self.leg_moduli(1)
                self.leg_moment()
            self.shear_capacities("c", 1)
            self.vertical_leg_combined()
            self.bolt_checks("c", 1, "vert bolts")
            self.short_strut()
            self.shear_capacities("w", 0)
            self.web_combined()
            self.bolt_checks("w", 0, "web bolts")
        else:
            self.tension_capacity("w", 0)
            self.shear_capacities("w", 0)
            self.web_combined()
            self.bolt_checks("w", 0, "web bolts")
            for clt, name in ((1, "vert bolts"), (2, "base bolts")):
                self.tension_capacity("c", clt)
                self.shear_capacities("c", clt)
                self.leg_moduli(clt)
                if clt == 1:
                    self.vertical_leg_combined()
                else:
                    self.base_leg_combined()
                self.bolt_checks("c", clt, name)
        m = self.modes
        if self.no_shear and self.load == "C":
            c = [(r["foundation"], 1), (r["short strut"], 2), (r["vert bolts"], m["vert bolts"]),
                 (r["web bolts"], m["web bolts"]), (r["vert combined"], 13)] + ([(r["half Fc/Pey"], 23)] if cold else [])
        elif self.no_shear:
            c = [(r["web tension"], 9), (r["vert bolts"], m["vert bolts"]), (r["web bolts"], m["web bolts"]),
                 (r["vert combined"], 13), (r["base bolts"], m["base bolts"]), (r["leg combined"], 4)] + (
                [(r["half Ft/Pmax"], 16)] if cold else [])
        elif self.load == "C":
            c = [(r["foundation"], 1), (r["vert combined"], 13)] + ([(r["vert max shear"], 16)] if cold else []) + [
                (r["web combined"], 14), (r["web max shear"], 15), (r["vert bolts"], m["vert bolts"]),
                (r["web bolts"], m["web bolts"])]
        else:
            c = [(r["web combined"], 14), (r["web max shear"], 15), (r["vert combined"], 13)] + (
                [(r["vert max shear"], 16)] if cold else []) + [
                (r["vert bolts"], m["vert bolts"]), (r["web bolts"], m["web bolts"]),
                (r["base bolts"], m["base bolts"]), (r["leg combined"], 4)] + ([(r["half Ft/Pmax"], 16)] if cold else [])
        self.govern(c)
        if self.no_shear:
            self.failed = self.governing > 1.0
        else:
            self.failed = self.governing > 1.0 or r["half Fc/Pey"] >= 1.0
        T = self.trace
        if self.no_shear and self.load == "C":
            T += ["3.2 / 5.2  Axial Capacity ratio = " + r3(r["foundation"]),
                  "3.14 / 5.10 Short Strut web ratio = " + r3(r["short strut"]) + "    Pcs = " + r3(self.Pcs),
                  "3.18-3.21 / 5.16-5.19 Max bolt ratio - vert leg = " + r3(r["vert bolts"]),
                  "3.22 / 5.20 Max bolt ratio - web = " + r3(r["web bolts"]),
                  "3.13.1-3.13.2 / 5.9  Max Combined Buckling ratio - vert leg = " + r3(r["vert combined"])]
            if cold:
                T.append("3.13.2 .5 * Fc/Pey1 = " + vb_str(r["half Fc/Pey"]))
        elif self.no_shear:
            T += ["ltype = 1", "4.2 / 6.2  Tension Capacity ratio - web = " + r3(r["web tension"]),
                  "4.13-4.16 / 6.13-6.16 Max Bolt ratio - vert leg " + r3(r["vert bolts"]),
                  "4.17 / 6.17 Bolt bearing ratio - web = " + r3(r["web bolts"]),
                  "4.11 / 6.11 Combined ratio - vert leg = " + r3(r["vert combined"]),
                  "4.18 / 6.18 Max Bolt ratio - base leg = " + r3(r["base bolts"]),
                  "4.27 / 6.26 Combined ratio - base leg = " + r3(r["leg combined"])]
            if cold:
                T.append("4.27 / 6.25  0.5*Ft/Pmax = " + r3(r["half Ft/Pmax"]))
        elif self.load == "C":
            T += ["ltype = 1", "3.2 / 5.2 Axial Capacity = " + r3(r["foundation"]),
                  "3.13 / 5.9 Max Combined Buckling ratio = " + r3(r["vert combined"]),
                  "3.15-3.16 / 5.13-5.14 Max Shear ratio - web = " + r3(r["web max shear"]) +
                  "   Combined ratio - web = " + r3(r["web combined"]),
                  "3.18-3.21 / 5.16-5.19 Max Bolt ratio - vert leg = " + r3(r["vert bolts"]),
                  "3.22 / 5.20 Bolt bearing ratio - web = " + r3(r["web bolts"])]
        else:
            T += ["ltype = 1", "4.5-4.6 / 6.5-6.6 Max shear - web = " + r3(r["web max shear"]) +
                  "   Combined ratio - web = " + r3(r["web combined"]),
                  "4.11 / 6.11 Combined ratio - vert leg = " + r3(r["vert combined"])]
            if cold:
                T.append("Max shear ratio - vert leg = " + r3(r["vert max shear"]))
            T += ["4.13-4.16 / 6.13-6.16 Max Bolt ratio - vert leg " + r3(r["vert bolts"]),
                  "4.17 / 6.17 Bolt bearing ratio - web = " + r3(r["web bolts"]),
                  "4.18-4.21 / 6.18-6.21 Max Bolt ratio - base leg = " + r3(r["base bolts"]),
                  "4.27 / 6.26 Combined ratio - base leg = " + r3(r["leg combined"])]
            if cold:
                T.append("4.27 / 6.25  0.5*Ft/Pmax = " + r3(r["half Ft/Pmax"]))
        T.append("")

    # -- Crimpend
    def check_crimpend(self):
        self.geometry()
        r = self.r
        for k in ("foundation", "short strut", "web tension", "web max shear", "web combined", "leg max shear",
                  "leg combined", "fsx", "ft/pmax", "base bolts"):
            r[k] = 0.0
        self.modes["base bolts"] = 0
        skip = False
        if self.load == "C":
            if self.support != "Steel to steel":
                self.foundation(self.t, self.L)
            self.short_strut()
            skip = self.no_shear
        else:
            self.tension_capacity("w", 0)
        if not skip:
            n, V1, V2 = self.n, self.V1, self.V2
            self.shear_capacities("w", 0)
            r["web max shear"] = f32(max(V1 / self.Vmaxweb, V2 / self.Vmaxweb))
            Mw = (self.t ** 2 * self.L / 6) * self.py * n / 1e6
            axial = self.Pc / self.Pcs if self.load == "C" else self.Ft / self.Pt
            r["web combined"] = f32(V1 / self.Pvweb + axial + V2 / self.Pv0web + 0.0015 * V2 / Mw)
            self.shear_capacities("c", 2)
            self.leg_moduli(2)
            e = self.L - 18 if (self.D < 175 and n == 2) else self.L - 36
            Pl = e * self.tp * self.pyp / 1000
            Ft = self.Ft
            if self.load == "C":
                r["leg max shear"] = f32(V1 / (n * self.Vmaxleg))
                r["leg combined"] = f32(0.025 * V1 / self.Mx + V1 / self.Pvleg + V2 / Pl if n == 1 else
                                        V1 / (2 * self.Pvleg) + V2 / (2 * Pl))
            else:
                r["fsx"] = f32(V1 / (n * self.Vmaxleg))
                r["ft/pmax"] = f32(Ft / (n * self.Vmaxpl) if self.plates else Ft / (n * self.Vmaxleg))
                if V1 == 0 and V2 == 0:
                    value = ((Ft / self.Pv0leg) ** 2 + (0.025 * Ft / self.My) ** 2 if n == 1 else
                             (0.5 * Ft / self.Pv0leg) ** 2 + (0.5 * 0.025 * Ft / self.My) ** 2)
                elif n == 1:
                    value = 0.025 * Ft / self.My + V1 / self.Pvleg + Ft / self.Pv0leg + V2 / Pl + 0.025 * V1 / self.Mx
                else:
                    value = 0.5 * V1 / self.Pvleg + 0.5 * Ft / self.Pv0leg + 0.5 * V2 / Pl + 0.5 * 0.025 * Ft / self.My
                r["leg combined"] = f32(value)
            self.bolt_checks("c", 2, "base bolts")
        bb = (r["base bolts"], self.modes["base bolts"])
        if self.no_shear and self.load == "C":
            c = [(r["foundation"], 1), (r["short strut"], 2)]
        elif self.no_shear:
            c = [(r["web tension"], 9), bb, (r["leg combined"], 4)]
        elif self.load == "C":
            c = [(r["foundation"], 1), (r["web max shear"], 15), (r["web combined"], 3), (r["leg max shear"], 16),
                 (r["leg combined"], 4), bb]
        else:
            c = [(r["web max shear"], 15), (r["web combined"], 3), bb, (r["fsx"], 16), (r["ft/pmax"], 24),
                 (r["leg combined"], 4)]
        self.govern(c)
        self.failed = self.governing > 1.0
        T = self.trace
        T.append("ltype = 1")
        if self.load == "C" and self.no_shear:
            T += ["1.2  Axial Capacity ratio = " + g(r["foundation"]),
                  "1.3.2.2 Short Strut web ratio = " + g(r["short strut"]) + "    Pcs = " + g(self.Pcs), ""]
        elif self.load == "C":
            T += ["1.2  Axial Capacity ratio = " + g(r["foundation"]),
                  "1.7 Max shear ratio - web = " + g(r["web max shear"]) + "   Combined ratio = " + g(r["web combined"]),
                  "1.8.5 Max shear ratio - base leg = " + g(r["leg max shear"]) + "   Combined ratio = " +
                  g(r["leg combined"]),
                  "1.9-1.12 Max Bolt ratio - base leg = " + g(r["base bolts"]), ""]
        else:
            T += ["2.6 Max shear ratio - web = " + g(r["web max shear"]) + "  Combined ratio - web = " +
                  g(r["web combined"]),
                  "2.8 - 2.11 Max Bolt ratio - base leg = " + g(r["base bolts"]),
                  "2.19 FSX/Pmax= " + g(r["fsx"]) + "   Ft/Pmax = " + g(r["ft/pmax"]) + "   Comb ratio - base leg = " +
                  g(r["leg combined"]), ""]

    def run(self):
        self.modes = {}
        if self.code == "A":
            self.check_crimpend()
        else:
            self.check_cleats()
        out = self.trace + ["governing %s mode %d" % (vb_str(self.governing), self.mode)]
        if self.code != "A" and self.load == "C":
            leg = "leg Pcleat %s Mbr %s" % (vb_str(self.Pcleat), vb_str(self.Mbr))
            if self.code == "D":
                leg += " Pey %s Pcsleg %s" % (vb_str(self.Pey), vb_str(self.Pcsleg))
            out.append(leg)
        if self.failed:
            out.append("satisfactory no ratio 0.000")
            out.append("failed The connection has failed. The critical connection  |capacity ratio = " +
                       vb_str(self.governing) + " > 1.0||The failure is due to |" + MODE_TEXTS[self.mode] + "|")
        else:
            out.append("satisfactory yes ratio " + vb_fixed(self.governing, 3))
        return out


# name: shape, connection type, load, plates, grade, support, P, V1, V2 (as connection_cases.cpp)
CONNECTION_CASES = {
    "cold formed, compression, no shear":
        ("Single", "Double cleats - cold formed", "Compression", "No", "4.6", "Concrete C25", 30, 0, 0),
    "cold formed, compression, shear":
        ("Single", "Double cleats - cold formed", "Compression", "No", "8.8", "Concrete C30", 20, 4, 2),
    "cold formed, compression, 0.5 Fc/Pey over 1, compound":
        ("Compound", "Double cleats - cold formed", "Compression", "No", "8.8", "Steel to steel", 320, 0, 0),
    "cold formed, tension, shear, plates":
        ("Single", "Double cleats - cold formed", "Tension", "Yes", "4.6", "Concrete C25", 15, 3, 1),
    "hot rolled, compression, shear":
        ("Single", "Double cleats - hot rolled", "Compression", "No", "8.8", "Concrete C30", 40, 5, 2),
    "hot rolled, compression, no shear":
        ("Compound", "Double cleats - hot rolled", "Compression", "No", "4.6", "Concrete C25", 60, 0, 0),
    "hot rolled, tension, shear":
        ("Single", "Double cleats - hot rolled", "Tension", "No", "4.6", "Concrete C25", 20, 2, 3),
    "crimpend, compression, shear":
        ("Single", "Crimpend", "Compression", "No", "4.6", "Concrete C25", 10, 3, 1),
    "crimpend, tension, shear, plates, compound":
        ("Compound", "Crimpend", "Tension", "Yes", "8.8", "Concrete C25", 8, 2, 1),
}


def check_connections(program):
    """Runs the engine's cases and compares every line; the number of differences is the exit code."""
    printed = subprocess.run([program], capture_output=True, text=True, check=True).stdout.splitlines()
    cases, name = {}, None
    for line in printed:
        if line.startswith("case "):
            name = line[5:]
            cases[name] = []
        elif line == "end":
            name = None
        elif name is not None:
            cases[name].append(line)
    failures = 0
    for name, args in CONNECTION_CASES.items():
        expected = ColumnBase(*args).run()
        actual = cases.get(name)
        if actual is None:
            print("MISSING %s" % name)
            failures += 1
            continue
        for i in range(max(len(expected), len(actual))):
            e = expected[i] if i < len(expected) else "<none>"
            a = actual[i] if i < len(actual) else "<none>"
            if e != a:
                print("DIFF %s, line %d\n  oracle: %r\n  engine: %r" % (name, i + 1, e, a))
                failures += 1
        print("%s %s: %s" % ("ok  " if actual == expected else "FAIL", name, expected[-1]))
    failed = sum(1 for n, args in CONNECTION_CASES.items() if cases.get(n) != ColumnBase(*args).run())
    print("%d passed, %d failed" % (len(CONNECTION_CASES) - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--check-connections":
        sys.exit(check_connections(sys.argv[2]))
    main()
    print_columns()
