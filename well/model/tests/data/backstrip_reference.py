#!/usr/bin/python3
"""Burial depths of every horizon of a well without erosion, by
backstripping, written from the papers alone.

Athy (1930, AAPG Bulletin 14, 1-24): phi(z) = phi0 exp(-c z); a mix has the
volume-weighted porosity of its parts. Sclater and Christie (1980, JGR
85(B7), 3711-3739): each layer keeps its grain thickness; at an earlier time
the layers then present are stacked from the surface, each as thick as its
grains need at its depth. Grains are laid down at a steady rate through a
unit's time.

Temperatures under a heat flow q (mW/m2) in steady conduction, layers in
series: T(z) = T0 + q sum(dz / k), each layer's bulk conductivity the
geometric mean of its matrix and of water (0.598 W/m/K) weighted by its mean
porosity, k = km^(1 - phi) kw^phi; the matrix of a mix the geometric mean of
its rocks' by volume.

Input lines (oldest unit first, thicknesses today in km, ages in Ma):
    heatflow T0 q                                     (optional, first)
    unit phi0:c:fraction[/...] k:fraction[/...] thickness age_from age_to
    time t
For each time line, one output line: the depth of the base of the oldest
unit, then of the top of each unit, oldest first ("nan" before it exists);
with a heat flow, a second line of the temperatures there.
Integrals by Simpson's rule, thicknesses by bisection: nothing shared with
the program under test.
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


def thickness(terms, grains, top):
    if grains <= 0:
        return 0.0
    lo, hi = grains, grains / (1 - porosity(terms, top)) + 1e-9
    for _ in range(80):
        mid = 0.5 * (lo + hi)
        if mid - pores(terms, top, top + mid) > grains:
            hi = mid
        else:
            lo = mid
    return 0.5 * (lo + hi)


WATER_K = 0.598
units, matrix, times, heatflow = [], [], [], None
for line in sys.stdin:
    words = line.split()
    if not words:
        continue
    if words[0] == "heatflow":
        heatflow = (float(words[1]), float(words[2]))
    elif words[0] == "unit":
        terms = [tuple(float(v) for v in t.split(":")) for t in words[1].split("/")]
        parts = [tuple(float(v) for v in t.split(":")) for t in words[2].split("/")]
        matrix.append(np.exp(sum(f * np.log(k) for k, f in parts)))
        units.append((terms, float(words[3]), float(words[4]), float(words[5])))
    elif words[0] == "time":
        times.append(float(words[1]))

# Grains from today's column, youngest on top.
grains = [0.0] * len(units)
top = 0.0
for i in reversed(range(len(units))):
    terms, h, _, _ = units[i]
    grains[i] = h - pores(terms, top, top + h)
    top += h

for t in times:
    tops = [float("nan")] * len(units)
    temps = [float("nan")] * len(units)
    depth, resistance = 0.0, 0.0
    for i in reversed(range(len(units))):
        terms, _, age_from, age_to = units[i]
        if t >= age_from:
            continue
        share = min(1.0, (age_from - t) / (age_from - age_to))
        if t <= age_to:
            tops[i] = depth
            temps[i] = resistance
        h = thickness(terms, grains[i] * share, depth)
        if h > 0:
            phi = pores(terms, depth, depth + h) / h
            resistance += h / (matrix[i] ** (1 - phi) * WATER_K**phi)
        depth += h
    print(" ".join("%.12f" % v for v in [depth] + tops))
    if heatflow:
        t0, q = heatflow
        print(" ".join("%.12f" % (t0 + q * r) for r in [resistance] + temps))
