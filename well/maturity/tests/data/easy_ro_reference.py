#!/usr/bin/python3
"""Easy%Ro of a time-temperature path, written from Sweeney and Burnham
(1990), AAPG Bulletin 74(10), 1559-1570, as an independent check.

Twenty parallel first-order reactions, A = 1e13 /s, E = 34, 36, ... 72
kcal/mol with the paper's stoichiometric factors; the fraction left of
reaction i is exp(-integral of A exp(-E_i / R T(t)) dt), temperature linear
in time within each step; F = sum f_i (1 - left_i); %Ro = exp(-1.6 + 3.7 F).
The time integral is done numerically (Gauss-Legendre on sub-intervals),
not by any closed form.

usage: easy_ro_reference.py PATH.csv THRESHOLD...
PATH.csv: lines "time_ma,temperature_c", oldest first.
Prints one line "ro VALUE" per point, then "crossing THRESHOLD TIME" (TIME
empty when never reached), each crossing found by bisection in its step.
"""
import sys

import numpy as np

A = 1.0e13  # 1/s
E = np.arange(34.0, 73.0, 2.0)  # kcal/mol
F = np.array([0.03, 0.03, 0.04, 0.04, 0.05, 0.05, 0.06, 0.04, 0.04, 0.07,
              0.06, 0.06, 0.06, 0.05, 0.05, 0.04, 0.03, 0.02, 0.02, 0.01])
R = 8.314462618 / 4184.0  # kcal/(mol K)
MYR = 1.0e6 * 365.25 * 86400.0  # s
NODES, WEIGHTS = np.polynomial.legendre.leggauss(32)
SUBINTERVALS = 64


def step_exposure(t_c1, t_c2, myr):
    """integral of A exp(-E/RT) dt over a step, for every reaction."""
    if myr <= 0.0:
        return np.zeros_like(E)
    edges = np.linspace(0.0, 1.0, SUBINTERVALS + 1)
    mid = 0.5 * (edges[:-1] + edges[1:])
    half = 0.5 * (edges[1:] - edges[:-1])
    u = (mid[:, None] + half[:, None] * NODES[None, :]).ravel()
    w = (half[:, None] * WEIGHTS[None, :]).ravel()
    kelvin = t_c1 + u * (t_c2 - t_c1) + 273.15
    rates = np.exp(-E[None, :] / (R * kelvin[:, None]))
    return A * myr * MYR * (w[:, None] * rates).sum(axis=0)


def ro_of(exposure):
    return float(np.exp(-1.6 + 3.7 * np.sum(F * -np.expm1(-exposure))))


def main():
    rows = [line.split(",") for line in open(sys.argv[1]) if line.strip()]
    times = [float(r[0]) for r in rows]
    temps = [float(r[1]) for r in rows]
    thresholds = [float(x) for x in sys.argv[2:]]
    crossings = {}
    exposure = np.zeros_like(E)
    ro_prev = ro_of(exposure)
    print("ro", repr(ro_prev))
    for thr in thresholds:
        if thr <= ro_prev:
            crossings[thr] = times[0]
    for k in range(1, len(times)):
        myr = times[k - 1] - times[k]
        start = exposure
        exposure = start + step_exposure(temps[k - 1], temps[k], myr)
        ro_now = ro_of(exposure)
        print("ro", repr(ro_now))
        for thr in thresholds:
            if thr in crossings or thr > ro_now:
                continue
            low, high = 0.0, 1.0
            for _ in range(60):
                u = 0.5 * (low + high)
                t_u = temps[k - 1] + u * (temps[k] - temps[k - 1])
                if ro_of(start + step_exposure(temps[k - 1], t_u, u * myr)) < thr:
                    low = u
                else:
                    high = u
            crossings[thr] = times[k - 1] - 0.5 * (low + high) * myr
    for thr in thresholds:
        print("crossing", repr(thr), repr(crossings[thr]) if thr in crossings else "")


if __name__ == "__main__":
    main()
