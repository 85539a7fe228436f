#!/usr/bin/python3
"""The strongest plane wave in the values of an x y z file left after a
polynomial trend surface, computed afresh with numpy, to compare with.

    independent_periodogram.py FILE ORDER [LINES]

The trend surface of the given order (0 to 3) is fitted by numpy.linalg.lstsq
and taken off. LINES, when given, holds the survey line of each point (0, 1,
..., -1 for none), one a line: the mean of each line's residuals is taken off
(the points on none together), else the mean of all. The wavevectors tried:
a grid of spacing 1 / (2 L), L the larger side of the points' rectangle,
wavelengths from L / 3 down to the larger of L / 20, 4 times the median
nearest-neighbour distance d and, with LINES, twice the line spacing D (the
Nyquist wavelength across the lines, Shannon 1949, Proc. IRE 37, 10-21),
D = the rectangle's area / (points on lines * d); one of each opposite pair.
For each, the share of the residual sum of squares a least squares fit of
A cos + B sin takes up (the Lomb-Scargle periodogram, Scargle 1982,
Astrophys. J. 263, 835-853); the strongest is refitted with
numpy.linalg.lstsq. Its false-alarm probability over M wavevectors in white
noise, 1 - (1 - (1 - p)^((N - m - 2) / 2))^M, m the means taken off
(Zechmeister and Kurster 2009, Astron. Astrophys. 496, 577-584). Its
background: the median share of the wavevectors whose |k| in grid steps,
rounded, is within 1 of the peak's, over ln 2 (the median of an exponential
of mean S is S ln 2; Mann and Lees 1996, Climatic Change 33, 409-445); the
peak over it, q, has false-alarm probability 1 - (1 - e^-q)^M. Prints "name
value" lines: share, wavelength, azimuth (degrees clockwise from +y, across
the crests, [0, 180)), false_alarm, tried, background_ratio,
background_false_alarm.
"""

import sys

import numpy as np


def main(path, order, lines_path=None):
    data = np.loadtxt(path, skiprows=1)
    x, y, z = data[:, 0], data[:, 1], data[:, 2]
    n = x.size
    u, v = x - x.mean(), y - y.mean()
    columns = [u**a * v**b for a in range(order + 1) for b in range(order + 1 - a)]
    design = np.column_stack(columns)
    coef = np.linalg.lstsq(design, z, rcond=None)[0]
    r = z - design @ coef
    on_lines = 0
    means = 1
    if lines_path is None:
        r = r - r.mean()
    else:
        line = np.loadtxt(lines_path, dtype=int).reshape(-1)
        on_lines = int((line >= 0).sum())
        groups = np.unique(line)
        means = groups.size
        for g in groups:
            r[line == g] -= r[line == g].mean()
    total = (r**2).sum()

    side = max(x.max() - x.min(), y.max() - y.min())
    nearest = np.empty(n)
    for i in range(n):
        d = np.hypot(x - x[i], y - y[i])
        d[d == 0] = np.inf
        nearest[i] = d.min()
    spacing = np.sort(nearest)[n // 2]
    shortest = max(side / 20.0, 4.0 * spacing)
    if on_lines > 0:
        area = (x.max() - x.min()) * (y.max() - y.min())
        shortest = max(shortest, 2.0 * area / (on_lines * spacing))
    step = 1.0 / (2.0 * side)
    steps = int(np.floor(1.0 / (shortest * step)))
    longest = 2.0 * 3.0  # L / 3, in grid steps of 1 / (2 L)
    waves = [(a, b) for a in range(steps + 1) for b in range(-steps, steps + 1)
             if not (a == 0 and b <= 0) and longest**2 <= a * a + b * b <= steps * steps]
    k = np.array(waves, dtype=float) * step
    phase = 2.0 * np.pi * (np.outer(x, k[:, 0]) + np.outer(y, k[:, 1]))
    c, s = np.cos(phase), np.sin(phase)
    rc, rs = r @ c, r @ s
    cc, ss, cs = (c * c).sum(0), (s * s).sum(0), (c * s).sum(0)
    share = (rc * rc * ss - 2 * rc * rs * cs + rs * rs * cc) / (cc * ss - cs * cs) / total
    best = int(np.argmax(share))
    fit = np.column_stack([c[:, best], s[:, best]])
    rss = ((r - fit @ np.linalg.lstsq(fit, r, rcond=None)[0]) ** 2).sum()
    p = 1.0 - rss / total
    # In logarithms: 1 - (1 - tiny)^M loses the tiny in plain powers.
    single = np.exp((n - means - 2) / 2.0 * np.log1p(-p))
    false_alarm = -np.expm1(len(waves) * np.log1p(-single))
    ring = np.rint(np.hypot(k[:, 0], k[:, 1]) / step)
    around = np.sort(share[np.abs(ring - ring[best]) <= 1])
    q = p * np.log(2.0) / around[around.size // 2]
    background_false_alarm = -np.expm1(len(waves) * np.log1p(-np.exp(-q)))
    kx, ky = k[best]
    print("share %.12g" % p)
    print("wavelength %.12g" % (1.0 / np.hypot(kx, ky)))
    print("azimuth %.12g" % (np.degrees(np.arctan2(kx, ky)) % 180.0))
    print("false_alarm %.12g" % false_alarm)
    print("tried %d" % len(waves))
    print("background_ratio %.12g" % q)
    print("background_false_alarm %.12g" % background_false_alarm)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], int(sys.argv[2]), sys.argv[3] if len(sys.argv) > 3 else None))
