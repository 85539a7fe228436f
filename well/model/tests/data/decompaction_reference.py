#!/usr/bin/python3
"""Decompaction of one layer, written from the papers alone.

Athy (1930, AAPG Bulletin 14, 1-24): porosity phi(z) = phi0 exp(-c z).
Sclater and Christie (1980, JGR 85(B7), 3711-3739, eq. 2): a layer keeps its
grain thickness as it moves; with its top at z1 and base at z2,
    grains = (z2 - z1) - integral_z1^z2 phi(z) dz.
A mix of rocks has, at every depth, the volume-weighted mean porosity.

Reads lines "phi0:c:fraction[/phi0:c:fraction...] top_from thickness top_to"
on standard input (km) and writes, for each, the thickness of the layer with
its top moved to top_to. The integral is taken numerically (Simpson's rule
on a fine grid) and the new base found by bisection, so that nothing of the
closed form is shared with the program under test.
"""
import sys

import numpy as np


def porosity(terms, z):
    return sum(f * p0 * np.exp(-c * z) for p0, c, f in terms)


def pores(terms, z1, z2, n=2001):
    z = np.linspace(z1, z2, n)
    y = porosity(terms, z)
    h = (z2 - z1) / (n - 1)
    return h / 3 * (y[0] + y[-1] + 4 * y[1:-1:2].sum() + 2 * y[2:-1:2].sum())


def moved(terms, top, thickness, new_top):
    grains = thickness - pores(terms, top, top + thickness)
    lo, hi = grains, grains / (1 - porosity(terms, new_top)) + 1e-9
    for _ in range(80):
        mid = 0.5 * (lo + hi)
        if mid - pores(terms, new_top, new_top + mid) > grains:
            hi = mid
        else:
            lo = mid
    return 0.5 * (lo + hi)


for line in sys.stdin:
    if not line.strip():
        continue
    rock, top, thickness, new_top = line.split()
    terms = [tuple(float(v) for v in t.split(":")) for t in rock.split("/")]
    print("%.12f" % moved(terms, float(top), float(thickness), float(new_top)))
