#!/usr/bin/env python3
"""Independent reference of the burial history, the TTI integration and the
phase log, used to write the expected files of the end-to-end tests.

usage: make_expected.py SURFACE GRADIENT EXPOSED INPUT OUTDIR TITLE
INPUT holds "time thickness" lines in kilometres (no shale values)."""
import math
import struct
import sys
from decimal import Decimal, ROUND_HALF_UP


def f32(x):
    return struct.unpack('<f', struct.pack('<f', x))[0]


def edit_f(v, w, d):
    dec = Decimal(v)
    q = dec.quantize(Decimal(1).scaleb(-d), ROUND_HALF_UP)
    int_digits = len(str(abs(q).to_integral_value(rounding='ROUND_DOWN'))) if abs(q) >= 1 else 0
    if int_digits + d > 7 and dec != 0:
        q = dec.quantize(Decimal(1).scaleb(dec.adjusted() - 6), ROUND_HALF_UP)
        q = q.quantize(Decimal(1).scaleb(-d))
    text = f'{abs(q):.{d}f}'
    if text.startswith('0'):
        text = text[1:]
    if q < 0 and any(c not in '0.' for c in text):
        text = '-' + text
    return text.rjust(w) if len(text) <= w else '*' * w


def edit_e(v, w, d):
    if v == 0:
        text = '.' + '0' * d + 'E+00'
    else:
        dec = abs(Decimal(v))
        e = dec.adjusted() + 1
        m = (dec.scaleb(-e)).quantize(Decimal(1).scaleb(-d), ROUND_HALF_UP)
        if m >= 1:
            e += 1
            m = (dec.scaleb(-e)).quantize(Decimal(1).scaleb(-d), ROUND_HALF_UP)
        digits = f'{m:.{d}f}'[1:]
        text = ('-' if v < 0 else '') + digits + 'E' + ('-' if e < 0 else '+') + f'{abs(e):02d}'
    return text.rjust(w) if len(text) <= w else '*' * w


def k_of(t):
    return math.floor(t / 10.0)


def on_boundary(t):
    q = f32(t / 10.0)
    p = f32(math.trunc(q) * 10.0)
    return f32(t - p) == 0.0


PHASES = [
    (14, 16, 14, 150, ' onset of oil generation at ', ' oil generation: tti = '),
    (150, 165, 150, 1450, ' end of oil generation at ', ' wet-gas generation: tti = '),
    (1450, 1550, 1450, 64500, ' end of wet-gas generation at ', ' dry-gas generation: tti = '),
    (64500, 65500, 64500, math.inf, ' end of dry-gas generation at ', ' degradation: tti = '),
]
SEP = ' ' + '*' * 72


def monitor(time, tti, states, out):
    for i, (rl, rh, pl, ph, report, phase) in enumerate(PHASES):
        if states[i] == 0 and rl <= tti <= rh:
            out += [SEP, report + edit_f(time, 10, 2), SEP]
            states[i] = 1
            return
        if pl <= tti < ph:
            if states[i] < 2:
                out.append(SEP)
            out.append(phase + edit_e(tti, 15, 4) + ' time = ' + edit_f(time, 10, 2))
            states[i] = 2
            return


def pieces(ts, xs, te, xe):
    if not te < ts:
        return []
    dt = te - ts
    slope = f32((xe - xs) / dt)
    icpt = f32(xs - slope * ts)
    ks, ke = k_of(xs), k_of(xe)
    if slope == 0:
        return [(f32(abs(dt)), ks - 10)]
    cross = abs(ke - ks)
    son, eon = on_boundary(xs), on_boundary(xe)
    warm = slope < 0
    count = cross + (0 if (eon if warm else son) else 1)
    t_at = lambda k: (10.0 * k - icpt) / slope
    out = []
    for j in range(1, count + 1):
        dur = abs(10.0 / slope)
        if j == 1 and not son:
            dur = abs(t_at(ks + 1 if warm else ks) - ts)
        if j == count and not eon:
            dur = abs(te - t_at(ke if warm else ke + 1))
        if count == 1 and not son and not eon and ks == ke:
            dur = abs(dt)
        k = ks + j - 1 if warm else (ks - j if son else ks - j + 1)
        out.append((f32(dur), k - 10))
    return out


def main():
    surface, gradient = f32(float(sys.argv[1])), f32(float(sys.argv[2]))
    exposed = sys.argv[3] in ('y', 'Y')
    rows, burial = [], []
    depth = f32(0.0)
    for text in open(sys.argv[4]):
        if not text.split():
            continue
        age, thick = (f32(float(v)) for v in text.split()[:2])
        depth = f32(depth + thick)
        rows.append((age, f32(gradient * depth + surface)))
        burial.append(' ' + edit_f(age, 10, 2) + ' ' + edit_f(depth, 10, 4))
    if exposed:
        rows.append((0.0, surface))
        burial.append(' ' + edit_f(0.0, 10, 2) + ' ' + edit_f(0.0, 10, 4))
    title = sys.argv[6].ljust(72)[:72]
    mature, moni, states = [], [' ' + title, ''], [0, 0, 0, 0]
    time = rows[0][0] if rows else 0.0
    tti = f32(0.0)
    monitor(time, tti, states, moni)
    mature.append(edit_f(time, 10, 2) + ' ' + edit_e(f32(0.002), 15, 4))
    for (ts, xs), (te, xe) in zip(rows, rows[1:]):
        ps = pieces(ts, xs, te, xe)
        if not ps:
            continue
        for dur, n in ps:
            inc = f32(math.ldexp(dur, n))
            time = f32(time - dur)
            tti = f32(tti + inc)
            monitor(time, tti, states, moni)
        mature.append(edit_f(time, 10, 2) + ' ' + edit_e(tti, 15, 4))
    out = sys.argv[5]
    for name, lines in (('BURIAL.DAT', burial), ('MATURE.DAT', mature), ('MONI.DAT', moni)):
        with open(f'{out}/{name}', 'w', newline='') as f:
            f.write(''.join(l + '\r\n' for l in lines))


if __name__ == '__main__':
    main()
