#!/usr/bin/env python3
"""Writes the expected solver files of the main-window beams used by the tests.

A field is written with its fixed decimals when they keep its single-precision value,
and as the shortest text that keeps it otherwise (It 19.868 in a two-decimal field).

Every value is derived here from the beam as typed (texts, units) with the rules of
the solver file: internal value = typed value x unit factor (factors in single
precision, as the program keeps them), node springs from the restraints, and the
element end moments from the statics of a simply supported beam at the exact node
positions. The tests compare the moment lines within a small tolerance (the program
samples each element just inside its ends, in single precision); every other line
must match exactly.

Run from this folder: python3 derive_expected.py
"""
from decimal import Decimal, ROUND_HALF_UP, getcontext
from fractions import Fraction
import struct

RIGID = 1e30
getcontext().prec = 80


def f32(x):
    return struct.unpack('f', struct.pack('f', x))[0]


# unit factors (daN, cm) of the units used below
F = {name: f32(v) for name, v in {
    'm': 100, 'cm': 1, 'mm': 0.1,
    'MPa': 10, 'daN/cm2': 1, 'kN/cm2': 100,
    'cm4': 1, 'cm6': 1, 'mm4': 1e-4, 'mm6': 1e-6,
    'kN.m': 10000, 'daN.m': 100, 'daN.cm': 1,
    'kN': 100, 'daN': 1,
    'kN/m': 1, 'daN/m': 0.01, 'daN/cm': 1, 'kN/cm': 100,
    'daN.m/rd': 100, 'kN.m/rd': 10000, 'daN.cm/rd': 1,
    'kN.cm': 100,
    'daN.m3/rd': 1e6, 'kN.m3/rd': 1e8, 'daN.cm3/rd': 1,
    'kN/cm/cm': 100, 'kN/m/m': 0.01,
    'kN.m/rd/m': 100, 'kN.cm/cm': 100, 'kN.m/m': 100,
}.items()}


# ---- number texts of the file ---------------------------------------------------------
def digits15(v):
    """15 significant digits of |v| and the exponent of the first one."""
    s = '%.14e' % abs(v)
    mant, exp = s.split('e')
    return mant.replace('.', ''), int(exp)


def fixed(v, dec):
    if v == 0:
        n = Decimal(0)
    else:
        d, e = digits15(v)
        n = Decimal(d[0] + '.' + d[1:]).scaleb(e)
    q = n.quantize(Decimal(1).scaleb(-dec), rounding=ROUND_HALF_UP)
    text = '%.*f' % (dec, q) if dec > 0 else '%d' % q
    return ('-' + text) if v < 0 else text


def sci(v):
    d, e = digits15(v)
    m = Decimal(d[0] + '.' + d[1:]).quantize(Decimal('0.0001'), rounding=ROUND_HALF_UP)
    if m >= 10:
        m = (m / 10).quantize(Decimal('0.0001'), rounding=ROUND_HALF_UP)
        e += 1
    s = '%.4f' % m
    if s.endswith('0'):
        s = s[:-1]
    s += 'E' + ('-' if e < 0 else '+') + '%02d' % abs(e)
    return ('-' + s) if v < 0 else s


def layout(mant_digits, exp, negative):
    """Plain decimals for exponents -5 to 14, the exponent form outside."""
    d = mant_digits
    if -5 <= exp < 15:
        if exp >= 0:
            t = d + '0' * (exp + 1 - len(d)) if len(d) <= exp + 1 else d[:exp + 1] + '.' + d[exp + 1:]
        else:
            t = '0.' + '0' * (-exp - 1) + d
    else:
        t = d[0] + ('.' + d[1:] if len(d) > 1 else '') + ('E-' if exp < 0 else 'E+') + '%02d' % abs(exp)
    return '-' + t if negative else t


def shortest32(v):
    """The shortest text that reads back as the single-precision value of v."""
    s = f32(v)
    if s == 0:
        return '0'
    for n in range(1, 10):
        t = '%.*e' % (n - 1, abs(s))
        if f32(float(t)) == abs(s):
            mant, exp = t.split('e')
            return layout(mant.replace('.', '').rstrip('0') or '0', int(exp), s < 0)
    raise ValueError(v)


def ff(v, width, dec):
    """A field: the fixed text when it reads back as the same single-precision value,
    otherwise the shortest text that does; always at least one blank before it."""
    t = fixed(v, dec)
    if len(t) >= width:
        t = sci(v)
    if f32(float(t)) != f32(v) or (float(t) == 0) != (v == 0):
        t = shortest32(v)
    if len(t) >= width:
        return ' ' + t
    return t.rjust(width)


def general(v):
    r = repr(float(v))
    if r.endswith('.0'):
        r = r[:-2]
    return r


def zones(*items):
    line = ''
    for it in items:
        if line:
            line += ' ' * ((len(line) + 13) // 14 * 14 - len(line))
        line += it
    return line


def count(n):
    return ' %d ' % n


# ---- the beam model ------------------------------------------------------------------------
def combine(nodes, n, k, kt, zk):
    node = nodes[n - 1]
    R = node['Rv']
    node['Rv'] = R + k
    node['Rt'] += kt
    z0 = node['z']
    d = zk - z0
    if R + k > 0:
        node['z'] = z0 + k * d / (R + k)
        node['Rt'] += k * R * d * d / (k + R)


def point_node(xf, nb, point):
    import math
    if point == 1:
        c = 0.50001 if xf <= 0.5 else 0.49999
    else:
        c = 0.5001 if xf <= 0.5 else 0.4999
    return int(math.floor(xf * nb + c)) + 1


def nodes_of(b):
    nb, li = b['NB'], b['L'] / b['NB']
    nodes = [dict(Rv=0.0, Rt=0.0, Rvp=0.0, Rtp=0.0, z=0.0) for _ in range(nb + 1)]
    nodes[0].update(b['end1'])
    nodes[nb].update(b['end2'])
    c = b.get('cont')
    if c:
        combine(nodes, 1, c['kv'] * li / 2, c['kt'] * li / 2, c['zc'])
        combine(nodes, nb + 1, c['kv'] * li / 2, c['kt'] * li / 2, c['zc'])
        for i in range(2, nb + 1):
            nodes[i - 1].update(Rv=c['kv'] * li, Rt=c['kt'] * li, z=c['zc'])
        for i in range(2, nb + 1):
            nodes[i - 1].update(Rvp=c['kvp'] * li, z=c['zc'])
        for n in (nodes[0], nodes[nb]):
            if n['Rvp'] == 0:
                n['z'] = c['zc']
        nodes[0]['Rvp'] += c['kvp'] * li / 2
        nodes[nb]['Rvp'] += c['kvp'] * li / 2
    for p, pt in enumerate(b.get('points', [])):
        if pt:
            combine(nodes, point_node(pt['xf'], nb, p + 1), pt['Rv'], pt['Rt'], pt['z'])
    return nodes


def moment(b, x, side):
    """Bending moment at abscissa x (cm) of the simply supported beam, as exact as the
    input doubles allow: end moments give -M1 at end 1 and M2 at end 2, downward loads
    give positive moments, a couple lowers the moment by C across the node nearest to
    it. side +1: just right of x (an element's start), -1: just left of x (its end)."""
    L = Fraction(b['L'])
    x = Fraction(x)
    m = Fraction(0)
    if 'M1' in b:
        M1, M2 = Fraction(b['M1']), Fraction(b['M2'])
        m += -M1 * (1 - x / L) + M2 * x / L
    for (Fv, xa, _z) in b.get('F', []):
        Fv, a = Fraction(Fv), Fraction(xa)
        m += -Fv * x * (L - a) / L if x <= a else -Fv * a * (L - x) / L
    for (q1, x1, q2, x2, _z) in b.get('q', []):
        q1, x1, q2, x2 = map(Fraction, (q1, x1, q2, x2))

        def w(s):
            return q1 + (q2 - q1) * (s - x1) / (x2 - x1)

        def integral(f, lo, hi):  # Simpson: exact for the quadratics below
            if hi <= lo:
                return Fraction(0)
            return (hi - lo) / 6 * (f(lo) + 4 * f((lo + hi) / 2) + f(hi))
        # upward load w: reaction at end 1 and moment at x (sagging positive)
        R1 = -integral(lambda s: w(s) * (L - s), x1, x2) / L
        m += R1 * x + integral(lambda s: w(s) * (x - s), x1, min(x, x2))
    if 'C' in b:
        C = Fraction(b['C'][0])
        li = L / b['NB']
        a = round(Fraction(b['C'][1]) / li) * li  # the node nearest to the couple
        m += C * x / L - (C if (x > a or (x == a and side > 0)) else 0)
    return float(m)


def text_of(b):
    nb = b['NB']
    li = b['L'] / nb
    out = ['Vorlix Version 1.0.0', 'Units : daN cm', 'Nb Elements   E   G',
           zones(count(nb), general(b['E']).rjust(15), general(b['G']).rjust(15)),
           'Elements : i  Li  Izi  Iti  Iwi  Betazi  Kti  Kvpi  Ktpi']
    for i in range(1, nb + 1):
        out.append('%3d' % i + ff(li, 9, 2) + ff(b['Iz'], 12, 2) + ff(b['It'], 12, 2)
                   + ff(b['Iw'], 14, 1) + ff(b['Betaz'], 8, 2) + ff(-1, 14, 2) * 3)
    out.append('Nodes : i  Rvi  Rti  Rvpi  Rtpi  zi')
    for i, n in enumerate(nodes_of(b), 1):
        out.append('%3d' % i + ff(n['Rv'], 15, 2) + ff(n['Rt'], 15, 2) + ff(n['Rvp'], 15, 2)
                   + ff(n['Rtp'], 15, 2) + ff(n['z'], 10, 2))
    out.append('Elements : i   M1i   M2i')
    for i in range(1, nb + 1):
        out.append('%3d' % i + ff(moment(b, (i - 1) * li, +1), 14, 1)
                   + ff(moment(b, i * li, -1), 14, 1))
    nf, nq = len(b.get('F', [])), len(b.get('q', []))
    out += ['Member Loads', 'NF NQ', zones(count(nf), count(nq))]
    if nf:
        out.append('Fi  xi  zFi')
        for (Fv, x, z) in b['F']:
            out.append(ff(Fv, 12, 1) + ff(x, 10, 2) + ff(z, 10, 2))
    if nq:
        out.append('q1i  x1i  q2i  x2i  zqi')
        for (q1, x1, q2, x2, z) in b['q']:
            out.append(ff(q1, 12, 3) + ff(x1, 10, 2) + ff(q2, 12, 3) + ff(x2, 10, 2) + ff(z, 10, 2))
    return ''.join(line + '\r\n' for line in out)


def end(Rv=0.0, Rt=0.0, Rvp=0.0, Rtp=0.0, z=0.0):
    return dict(Rv=Rv, Rt=Rt, Rvp=Rvp, Rtp=Rtp, z=z)


# ---- the beams -------------------------------------------------------------------------------
# Default beam: 10 m, 100 elements, IPE 300 (catalogue values), E 210000 MPa, G 80769 MPa,
# v and theta fixed at both ends, end moments -100 and 100 kN.m, simply supported.
default = dict(
    NB=100, L=10 * F['m'], E=210000 * F['MPa'], G=80769 * F['MPa'],
    Iz=603.78, It=19.868, Iw=126332.0, Betaz=0.0,
    end1=end(Rv=RIGID, Rt=RIGID), end2=end(Rv=RIGID, Rt=RIGID),
    M1=-100 * F['kN.m'], M2=100 * F['kN.m'])

# Springs at heights and both point restraints. Units: L cm, E and G daN/cm2, Dim mm,
# v daN/cm, t daN.m/rd, vp daN.m, tp daN.m3/rd. Section typed by its properties.
L_b = 600 * F['cm']
springs = dict(
    NB=120, L=L_b, E=2100000 * F['daN/cm2'], G=810000 * F['daN/cm2'],
    Iz=1318.0, It=12.88, Iw=70580.0, Betaz=25 * F['mm'],
    end1=end(Rv=RIGID, Rt=RIGID, Rvp=2500 * F['daN.m'], z=-150 * F['mm']),
    end2=end(Rv=800 * F['daN/cm'], Rt=RIGID, Rtp=3 * F['daN.m3/rd'], z=100 * F['mm']),
    points=[dict(xf=0.25, Rv=RIGID, Rt=50 * F['daN.m/rd'], z=150 * F['mm']),
            dict(xf=0.7, Rv=200 * F['daN/cm'], Rt=0.0, z=-50 * F['mm'])],
    M1=-25000 * F['daN.cm'], M2=-25000 * F['daN.cm'])

# Continuous restraint with its own v' spring, an elastic end 2 with a rigid v', and
# both point restraints on the same node. Units: L mm, E kN/cm2, Dim mm, v kN/cm,
# t kN.m/rd, vp kN.cm, v_c kN/cm/cm, t_c kN.m/rd/m, vp_c kN.cm/cm, M kN.m.
L_c = 9000 * F['mm']
continuous = dict(
    NB=150, L=L_c, E=21000 * F['kN/cm2'], G=8100 * F['kN/cm2'],
    Iz=603.78, It=19.868, Iw=126332.0, Betaz=0.0,
    end1=end(Rv=RIGID, Rt=RIGID, z=0.0),
    end2=end(Rv=0.2 * F['kN/cm'], Rt=1.5 * F['kN.m/rd'], Rvp=RIGID, z=-100 * F['mm']),
    cont=dict(kv=0.5 * F['kN/cm/cm'], kt=2 * F['kN.m/rd/m'], kvp=0.3 * F['kN.cm/cm'],
              zc=120 * F['mm']),
    points=[dict(xf=0.4, Rv=5 * F['kN/cm'], Rt=0.8 * F['kN.m/rd'], z=-80 * F['mm']),
            dict(xf=0.4, Rv=RIGID, Rt=0.0, z=200 * F['mm'])],
    M1=-80 * F['kN.m'], M2=40 * F['kN.m'])

# Every kind of load: end moments, three point loads, a concentrated moment, two
# distributed loads. Units: L m, E MPa, Dim mm, F daN, M daN.m, q daN/m. Section from
# plate dimensions (its computed properties).
L_d = 8 * F['m']
loads = dict(
    NB=100, L=L_d, E=210000 * F['MPa'], G=80769 * F['MPa'],
    Iz=1943.0, It=20.12, Iw=49470.0, Betaz=0.0,
    end1=end(Rv=RIGID, Rt=RIGID), end2=end(Rv=RIGID, Rt=RIGID),
    M1=-2000 * F['daN.m'], M2=1000 * F['daN.m'],
    F=[(-1500 * F['daN'], 0.25 * L_d, 150 * F['mm']),
       (-700 * F['daN'], 0.5 * L_d, 0 * F['mm']),
       (800 * F['daN'], 0.655 * L_d, -150 * F['mm'])],
    C=(300 * F['daN.m'], 0.333),
    q=[(-1200 * F['daN/m'], 0 * L_d, -1200 * F['daN/m'], 1 * L_d, 150 * F['mm']),
       (-500 * F['daN/m'], 0.2 * L_d, -2500 * F['daN/m'], 0.6 * L_d, -75 * F['mm'])])
loads['C'] = (loads['C'][0], loads['C'][1] * L_d)

for name, beam in [('default', default), ('springs', springs), ('continuous', continuous),
                   ('loads', loads)]:
    with open(name + '.VRX', 'w', newline='') as f:
        f.write(text_of(beam))
