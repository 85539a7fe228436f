#!/usr/bin/python3
"""Statistics of an x y z file computed afresh with numpy, to compare with.

    independent_stats.py FILE

Prints one "name value" line each:
  clark_evans_r, clark_evans_z   Clark and Evans (1954, Ecology 35, 445-453):
      mean distance to the nearest other point (all pairs searched) over
      1 / (2 sqrt(density)), density = N / bounding-rectangle area; z from
      the standard error 0.26136 / sqrt(N density)
  r2_1, r2_2, r2_3   variance explained by least squares polynomial surfaces
      of order 1 to 3 in x and y (numpy.linalg.lstsq)
"""

import sys

import numpy as np


def main(path):
    data = np.loadtxt(path, skiprows=1)
    x, y, z = data[:, 0], data[:, 1], data[:, 2]
    n = x.size
    nearest = np.empty(n)
    for i in range(n):
        d = np.hypot(x - x[i], y - y[i])
        d[i] = np.inf
        nearest[i] = d.min()
    area = (x.max() - x.min()) * (y.max() - y.min())
    density = n / area
    expected = 0.5 / np.sqrt(density)
    print("clark_evans_r %.12g" % (nearest.mean() / expected))
    print("clark_evans_z %.12g" % ((nearest.mean() - expected) / (0.26136 / np.sqrt(n * density))))
    u = (x - x.mean()) / 1000.0
    v = (y - y.mean()) / 1000.0
    total = ((z - z.mean()) ** 2).sum()
    for order in (1, 2, 3):
        columns = [u**a * v**b for a in range(order + 1) for b in range(order + 1 - a)]
        a = np.column_stack(columns)
        coef, _, _, _ = np.linalg.lstsq(a, z, rcond=None)
        rss = ((z - a @ coef) ** 2).sum()
        print("r2_%d %.12g" % (order, 1.0 - rss / total))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
