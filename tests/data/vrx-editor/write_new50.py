#!/usr/bin/env python3
"""Writes new50.VRX: the file the direct data editor must save for a new file of 50
elements left untouched, from the layout rules alone (field widths and decimals,
print zones of 14 columns, comma headers, CR LF), not from the program."""

def fixed(v, width, dec):
    return f"{v:.{dec}f}".rjust(width)

def zones(items):
    line = ""
    for it in items:
        if line:
            line += " " * ((len(line) + 13) // 14 * 14 - len(line))
        line += it
    return line

nb = 50
lines = ["VorlixVersion 1.0.0", "Units : daN cm", "Nb Elements, E, G",
         zones([" 50 ", "2100000".rjust(15), "807690".rjust(15)]),
         "Elements : n, L, Iz, It, Iw, Betaz, Kt, Kvp, Ktp"]
for i in range(1, nb + 1):
    lines.append(str(i).rjust(3) + fixed(10, 9, 2) + fixed(603.78, 12, 2) + fixed(20.28, 12, 2)
                 + fixed(126332, 14, 1) + fixed(0, 8, 2) + fixed(-1, 14, 2) * 3)
lines.append("Nodes : n, Rv, Rt, Rvp, Rtp, z")
for i in range(1, nb + 2):
    end = i in (1, nb + 1)
    rigid = fixed(-1 if end else 0, 15, 2)
    lines.append(str(i).rjust(3) + rigid * 2 + fixed(0, 15, 2) * 2 + fixed(0, 10, 2))
lines.append("Elements : n, M1, M2")
for i in range(1, nb + 1):
    lines.append(str(i).rjust(3) + fixed(1000, 14, 1) * 2)
lines += ["Member Loads", "NF NQ", zones([" 0 ", " 0 "])]
with open("new50.VRX", "wb") as f:
    f.write(("\r\n".join(lines) + "\r\n").encode("ascii"))
