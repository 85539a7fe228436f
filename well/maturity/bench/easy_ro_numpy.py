#!/usr/bin/python3
"""Easy%Ro (Sweeney and Burnham 1990, AAPG Bulletin 74(10), 1559-1570) of
the benchmark's 10,000 paths in plain vectorised NumPy, as a NumPy user
writes it: one loop over the steps, every reaction of every path at once;
the temperature integral in the same closed form, T exp(-x) times the
library's rational fit of exp(x) E2(x) for x = E / R T >= 20 (from
../approximations.py: every x of these paths, which stay below 580 C, is in
its range), the mean temperature for isothermal steps.
Prints the time per path in microseconds (best of the repeats).

usage: easy_ro_numpy.py [PATHS] [REPEATS]
"""
import sys
import time

import numpy as np

A = 1.0e13
E = np.arange(34.0, 73.0, 2.0)
F = np.array([0.03, 0.03, 0.04, 0.04, 0.05, 0.05, 0.06, 0.04, 0.04, 0.07,
              0.06, 0.06, 0.06, 0.05, 0.05, 0.04, 0.03, 0.02, 0.02, 0.01])
R = 8.314462618 / 4184.0
MYR = 1.0e6 * 365.25 * 86400.0
P1, P2 = 8.7483607205304637, 13.300372922217665
Q1, Q2, Q3 = 10.748360395938214, 28.797201147167922, 17.092237338227921
MIN_X = 20.0


def paths(count, points=101):
    """the same paths as bench_paths.h: time (points,), temperature (count, points)"""
    elapsed = 2.0 * np.arange(points)
    rate = 0.2 + 0.8 * np.arange(count) / count
    temp = 10.0 + rate[:, None] * elapsed[None, :] + 15.0 * np.sin(elapsed / 15.0)[None, :]
    return 200.0 - elapsed, temp


def integral(kelvin):
    x = E[None, :] / (R * kelvin[:, None])
    num = (x + P1) * x + P2
    den = ((x + Q1) * x + Q2) * x + Q3
    return kelvin[:, None] * np.exp(-x) * num / den


def easy_ro(times, temp):
    kelvin = temp + 273.15
    exposure = np.zeros((temp.shape[0], E.size))
    ro = np.empty(temp.shape)
    ro[:, 0] = np.exp(-1.6)
    j_from = integral(kelvin[:, 0])
    for k in range(1, temp.shape[1]):
        j_to = integral(kelvin[:, k])
        seconds = (times[k - 1] - times[k]) * MYR
        dk = kelvin[:, k] - kelvin[:, k - 1]
        flat = np.abs(dk) < 1e-6
        mean = np.exp(-E[None, :] / (R * 0.5 * (kelvin[:, k] + kelvin[:, k - 1]))[:, None])
        safe = np.where(flat, 1.0, dk)
        rate = np.where(flat[:, None], mean, (j_to - j_from) / safe[:, None])
        exposure += A * seconds * rate
        ro[:, k] = np.exp(-1.6 + 3.7 * (F[None, :] * -np.expm1(-exposure)).sum(axis=1))
        j_from = j_to
    return ro


def main():
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 10000
    repeats = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    times, temp = paths(count)
    assert E[0] / (R * (temp.max() + 273.15)) >= MIN_X  # the fit's range
    best = float("inf")
    for _ in range(repeats):
        start = time.perf_counter()
        ro = easy_ro(times, temp)
        best = min(best, time.perf_counter() - start)
    print(f"numpy_per_path_us {best / count * 1e6:.3f}")
    print(f"numpy_last_ro {ro[count // 2, -1]:.6f}")


if __name__ == "__main__":
    main()
