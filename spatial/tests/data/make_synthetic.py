#!/usr/bin/python3
"""Seeded synthetic mapping data sets, one x y z file per kind of data.

    make_synthetic.py OUTDIR [--points N] [--seed S] [--only NAME ...]

Writes OUTDIR/NAME.xyz (a header line "x y z", then one point a line) for
each set below, and for the line sets OUTDIR/NAME.lines: the number (0, 1,
...) of the line each point was made on, one a line, in the same order. The area is 1000 x 1000 (metres, say) from the origin; every
set has its own generator seeded from S (default 16), so a set does not change
when another one does. With --points N each set holds about N points instead
of its usual size (for speed measurements).

  lines_parallel  10 east-west survey lines 100 apart, a point every 10 along
                  them (a gentle wiggle, jitter of 1); z a smooth dome plus a
                  level shift per line (a mis-tie) and noise
  lines_crossing  12 straight tracks in three families (azimuths near 0, 60
                  and 120 degrees), a point every 10 along each; z as for
                  lines_parallel
  clusters        20 clusters of 30 points, normal scatter of 15 about random
                  centres; z independent normal noise
  grid            a regular 30 x 30 grid over the area; z independent noise
  random          800 points uniform over the area; z independent noise
  plane           600 uniform points; z = 100 + 0.05 x - 0.03 y + noise (sd 5)
  sine            1000 uniform points; z = 50 + 10 sin(2 pi s / 200) + noise
                  (sd 2), s the distance along azimuth 30 degrees (clockwise
                  from north, +y): wavelength 200, crests striking 120 degrees
  noisy           1000 uniform points; z a spatially correlated field (400
                  Gaussian bumps of width 40 and random sign) plus white noise
                  of the same variance: no trend, no cycle
  sine_lines      the 10 east-west lines of lines_parallel; z = 50 + 10 sin(2 pi
                  s / 250), s the distance along azimuth 60 degrees, plus a
                  level shift per line (sd 2) and noise (sd 1): a cycle seen
                  along the lines, its crests oblique to them
  smooth          1000 uniform points; z a smooth Gaussian random field of long
                  range (a process convolution: 3000 Gaussian kernels of width
                  150 with normal weights, covariance exp(-h^2 / (4 150^2)),
                  Higdon 2002) plus white noise of a tenth of its sd: no
                  trend, no cycle

Only numpy is needed.
"""

import argparse
import os
import sys
import zlib

import numpy as np

SIDE = 1000.0
SINE_WAVELENGTH = 200.0
SINE_AZIMUTH_DEG = 30.0
SINE_LINES_WAVELENGTH = 250.0
SINE_LINES_AZIMUTH_DEG = 60.0


def dome(x, y):
    return 100.0 + 30.0 * np.exp(-((x - 500.0) ** 2 + (y - 500.0) ** 2) / (2.0 * 250.0**2))


def east_west_lines(rng, n, surface, mis_tie, noise):
    # 10 east-west lines 100 apart, a point every SIDE / (n / 10 - 1) along
    # them; z the surface plus a level shift per line and noise.
    lines = 10
    per_line = max(2, n // lines)
    spacing = SIDE / (per_line - 1)
    xs, ys, zs = [], [], []
    for j in range(lines):
        x = np.arange(per_line) * spacing + rng.uniform(-0.1, 0.1, per_line) * spacing
        y = 50.0 + 100.0 * j + 3.0 * np.sin(x / 150.0 + j) + rng.uniform(-1.0, 1.0, per_line)
        z = surface(x, y) + rng.normal(0.0, mis_tie) + rng.normal(0.0, noise, per_line)
        xs.append(x), ys.append(y), zs.append(z)
    ids = np.concatenate([np.full(x.size, j) for j, x in enumerate(xs)])
    return np.concatenate(xs), np.concatenate(ys), np.concatenate(zs), ids


def lines_parallel(rng, n):
    return east_west_lines(rng, n, dome, 1.0, 0.5)


def sine_lines(rng, n):
    a = np.radians(SINE_LINES_AZIMUTH_DEG)

    def wave(x, y):
        s = x * np.sin(a) + y * np.cos(a)
        return 50.0 + 10.0 * np.sin(2.0 * np.pi * s / SINE_LINES_WAVELENGTH)

    return east_west_lines(rng, n, wave, 2.0, 1.0)


def lines_crossing(rng, n):
    # Three families of 4 straight tracks, at azimuths near 0, 60 and 120
    # degrees (each moved up to 10 at random), spread across the area: every
    # track crosses those of the other families at 40 degrees or more.
    spacing = 10.0 * 1200.0 / max(n, 24)
    xs, ys, zs = [], [], []
    for family in range(3):
        for offset in (-375.0, -125.0, 125.0, 375.0):
            a = np.radians(60.0 * family + rng.uniform(-10.0, 10.0))
            dx, dy = np.sin(a), np.cos(a)
            shift = offset + rng.uniform(-30.0, 30.0)
            cx, cy = 500.0 + shift * dy, 500.0 - shift * dx
            s = np.arange(-1500.0, 1500.0, spacing)
            x, y = cx + s * dx, cy + s * dy
            inside = (x >= 0) & (x <= SIDE) & (y >= 0) & (y <= SIDE)
            x, y = x[inside], y[inside]
            z = dome(x, y) + rng.normal(0.0, 1.0) + rng.normal(0.0, 0.5, x.size)
            xs.append(x), ys.append(y), zs.append(z)
    ids = np.concatenate([np.full(x.size, j) for j, x in enumerate(xs)])
    return np.concatenate(xs), np.concatenate(ys), np.concatenate(zs), ids


def clusters(rng, n):
    count = 20
    per = max(1, n // count)
    centres = rng.uniform(100.0, 900.0, (count, 2))
    pts = np.concatenate([c + rng.normal(0.0, 15.0, (per, 2)) for c in centres])
    return pts[:, 0], pts[:, 1], rng.normal(50.0, 5.0, pts.shape[0])


def grid(rng, n):
    side = max(2, int(round(np.sqrt(n))))
    g = np.linspace(0.0, SIDE, side)
    x, y = np.meshgrid(g, g)
    return x.ravel(), y.ravel(), rng.normal(50.0, 5.0, x.size)


def uniform(rng, n):
    return rng.uniform(0.0, SIDE, n), rng.uniform(0.0, SIDE, n)


def random_scatter(rng, n):
    x, y = uniform(rng, n)
    return x, y, rng.normal(50.0, 5.0, n)


def plane(rng, n):
    x, y = uniform(rng, n)
    return x, y, 100.0 + 0.05 * x - 0.03 * y + rng.normal(0.0, 5.0, n)


def sine(rng, n):
    x, y = uniform(rng, n)
    a = np.radians(SINE_AZIMUTH_DEG)
    s = x * np.sin(a) + y * np.cos(a)
    return x, y, 50.0 + 10.0 * np.sin(2.0 * np.pi * s / SINE_WAVELENGTH) + rng.normal(0.0, 2.0, n)


def noisy(rng, n):
    x, y = uniform(rng, n)
    bumps = 400
    cx, cy = rng.uniform(-100.0, SIDE + 100.0, (2, bumps))
    amp = rng.choice([-1.0, 1.0], bumps) * rng.uniform(0.5, 1.5, bumps)
    width = 40.0
    field = np.zeros(n)
    for i in range(bumps):
        field += amp[i] * np.exp(-((x - cx[i]) ** 2 + (y - cy[i]) ** 2) / (2.0 * width**2))
    field *= 5.0 / max(field.std(), 1e-12)
    return x, y, 50.0 + field + rng.normal(0.0, 5.0, n)


def smooth(rng, n):
    x, y = uniform(rng, n)
    kernels = 3000
    width = 150.0
    cx, cy = rng.uniform(-3.0 * width, SIDE + 3.0 * width, (2, kernels))
    weight = rng.normal(0.0, 1.0, kernels)
    field = np.zeros(n)
    for i in range(kernels):
        field += weight[i] * np.exp(-((x - cx[i]) ** 2 + (y - cy[i]) ** 2) / (2.0 * width**2))
    field *= 5.0 / max(field.std(), 1e-12)
    return x, y, 50.0 + field + rng.normal(0.0, 0.5, n)


SETS = {
    "lines_parallel": (lines_parallel, 1010),
    "lines_crossing": (lines_crossing, 1200),
    "clusters": (clusters, 600),
    "grid": (grid, 900),
    "random": (random_scatter, 800),
    "plane": (plane, 600),
    "sine": (sine, 1000),
    "noisy": (noisy, 1000),
    "sine_lines": (sine_lines, 1010),
    "smooth": (smooth, 1000),
}


def write(path, x, y, z):
    with open(path, "w", encoding="ascii") as out:
        out.write("x y z\n")
        for row in zip(x, y, z):
            out.write("%.3f %.3f %.4f\n" % row)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("outdir")
    parser.add_argument("--points", type=int, default=0)
    parser.add_argument("--seed", type=int, default=16)
    parser.add_argument("--only", nargs="+", choices=sorted(SETS), default=sorted(SETS))
    args = parser.parse_args(argv)
    os.makedirs(args.outdir, exist_ok=True)
    for name in sorted(SETS):
        if name not in args.only:
            continue
        make, size = SETS[name]
        rng = np.random.default_rng([args.seed, zlib.crc32(name.encode())])
        made = make(rng, args.points if args.points > 0 else size)
        write(os.path.join(args.outdir, name + ".xyz"), *made[:3])
        if len(made) > 3:
            np.savetxt(os.path.join(args.outdir, name + ".lines"), made[3], fmt="%d")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
