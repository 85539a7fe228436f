#!/usr/bin/python3
"""Least-squares surfaces fitted by numpy, for comparison.

    surfaces_numpy.py POINTS ORDER HARMONICS OUT

POINTS: an x y z file with one header line. Writes OUT with one line per
query node of a 7 x 6 lattice over the points' box: x y trend fourier.

trend: the polynomial trend surface of the given order (Krumbein 1959,
Journal of Geophysical Research 64, 823-834), all monomials x^i y^j with
i + j <= ORDER, on coordinates centred on their means.
fourier: the double Fourier series of Davis (2002, Statistics and Data
Analysis in Geology, 3rd ed., ch. 5) with fundamental wavelengths the box's
sides, harmonics 0..HARMONICS along each axis, the sine terms of harmonic 0
left out.
"""

import sys

import numpy as np


def trend_design(x, y, order, cx, cy, scale):
    u, v = (x - cx) / scale, (y - cy) / scale
    return np.column_stack([u ** (d - j) * v**j for d in range(order + 1) for j in range(d + 1)])


def fourier_design(x, y, harmonics, x0, y0, lx, ly):
    a, b = 2 * np.pi * (x - x0) / lx, 2 * np.pi * (y - y0) / ly
    cols = []
    for m in range(harmonics + 1):
        for n in range(harmonics + 1):
            cols.append(np.cos(m * a) * np.cos(n * b))
            if n > 0:
                cols.append(np.cos(m * a) * np.sin(n * b))
            if m > 0:
                cols.append(np.sin(m * a) * np.cos(n * b))
            if m > 0 and n > 0:
                cols.append(np.sin(m * a) * np.sin(n * b))
    return np.column_stack(cols)


def main(argv):
    points, order, harmonics, out = argv[0], int(argv[1]), int(argv[2]), argv[3]
    x, y, z = np.loadtxt(points, skiprows=1, unpack=True)
    cx, cy, scale = x.mean(), y.mean(), max(np.ptp(x), np.ptp(y))
    gx, gy = np.meshgrid(np.linspace(x.min(), x.max(), 7), np.linspace(y.min(), y.max(), 6))
    gx, gy = gx.ravel(), gy.ravel()
    b, *_ = np.linalg.lstsq(trend_design(x, y, order, cx, cy, scale), z, rcond=None)
    trend = trend_design(gx, gy, order, cx, cy, scale) @ b
    box = (x.min(), y.min(), np.ptp(x), np.ptp(y))
    c, *_ = np.linalg.lstsq(fourier_design(x, y, harmonics, *box), z, rcond=None)
    fourier = fourier_design(gx, gy, harmonics, *box) @ c
    np.savetxt(out, np.column_stack([gx, gy, trend, fourier]), fmt="%.17g")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
