#!/usr/bin/python3
"""The whole model of a well in plain vectorised NumPy, as a NumPy user
writes it, for the benchmark's side-by-side: burial with compaction of
every unit, temperatures, TTI and Easy%Ro of every horizon.

Written from the papers, for a well file with gradient regimes and no
erosion (bench-well.txt):
- porosity phi = phi0 exp(-c z) (Athy 1930, AAPG Bulletin 14(1), 1-24) with
  the surface porosities and coefficients of Sclater and Christie (1980,
  Journal of Geophysical Research 85(B7), 3711-3739): shale 0.63, 0.51/km;
  sandstone 0.49, 0.27/km; chalk 0.70, 0.71/km; shaly sandstone 0.56,
  0.39/km;
- the grain thickness of a layer is conserved as it moves (their equation
  2), each unit's grains laid down at a steady rate through its time, the
  thickness at each depth found by Newton's method;
- temperature: surface + gradient x depth, the regime in force the youngest
  that began at or before the time;
- TTI: Lopatin's index, the integral of 2^((T - 105) / 10) dt with T linear
  in time within a step (Waples 1980, AAPG Bulletin 64(6), 916-926);
- Easy%Ro: Sweeney and Burnham (1990, AAPG Bulletin 74(10), 1559-1570), the
  constants and temperature integral of the maturity benchmark's NumPy
  script (../../maturity/bench/easy_ro_numpy.py), every horizon at once,
  each from the time it was laid down.
The path of every horizon has a point at each unit and regime boundary
(and a thousand years before each regime change, the old regime's last),
the intervals cut into equal steps of at most 1 Myr.
Prints the time per model in microseconds (best of the repeats) and the
present-day Easy%Ro of the deepest horizon.

usage: well_model_numpy.py WELL_FILE [MODELS] [REPEATS]
       well_model_numpy.py --dump WELL_FILE
  (--dump: one line per horizon and point of its path, "h time depth_km
  temperature_c ro_easy_pct", for the test that compares the two models)
"""
import os
import sys
import time

import numpy as np

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "..", "maturity", "bench"))
from easy_ro_numpy import A, E, F, MYR, integral  # noqa: E402

POROSITY = {  # phi0, c (1/km): Sclater and Christie 1980
    "shale": (0.63, 0.51),
    "sandstone": (0.49, 0.27),
    "chalk": (0.70, 0.71),
    "shaly-sandstone": (0.56, 0.39),
}
MAX_STEP_MYR = 1.0
REGIME_CHANGE_MYR = 0.001


def read_well(path):
    regimes, units, km = [], [], 0.001
    with open(path) as f:
        for line in f:
            words = line.split("#")[0].replace(",", " ").split()
            if not words:
                continue
            if words[0] == "units" and words[1] == "ft":
                km = 0.0003048
            elif words[0] == "regime":
                regimes.append((float(words[1]), float(words[2]), float(words[3])))
            elif words[0] == "unit":
                units.append((words[1], float(words[2]), float(words[3]),
                              float(words[4]) * km, words[5]))
    return regimes, units


def pores(phi0, c, z1, z2):
    return phi0 / c * np.exp(-c * z1) * -np.expm1(-c * (z2 - z1))


def grid(regimes, units):
    bounds = {0.0}
    for _, a, b, _, _ in units:
        bounds.update((a, b))
    oldest = units[0][1]
    # A regime change is a step in temperature a thousand years long.
    bounds.update(r[0] for r in regimes if r[0] < oldest)
    bounds.update(min(oldest, r[0] + REGIME_CHANGE_MYR) for r in regimes if r[0] < oldest)
    bounds = sorted(bounds, reverse=True)
    times = [bounds[0]]
    for a, b in zip(bounds[:-1], bounds[1:]):
        steps = int(np.ceil((a - b) / MAX_STEP_MYR - 1e-9))
        times.extend(a - (a - b) * np.arange(1, steps + 1) / steps)
    return np.array(times)


def model(regimes, units, times):
    """depth (horizons, times) km and temperature (horizons, times) C;
    horizons: the top of each unit, youngest first, then the base."""
    n = len(units)
    phi0 = np.array([POROSITY[u[4]][0] for u in units])
    c = np.array([POROSITY[u[4]][1] for u in units])
    h_now = np.array([u[3] for u in units])
    top_now = np.concatenate((np.cumsum(h_now[::-1])[::-1][1:], [0.0]))
    solid = h_now - pores(phi0, c, top_now, top_now + h_now)
    frm = np.array([u[1] for u in units])
    to = np.array([u[2] for u in units])
    laid = np.clip((frm[:, None] - times[None, :]) / (frm - to)[:, None], 0.0, 1.0)
    s_now = solid[:, None] * laid
    # From the youngest unit down, every time at once.
    tops = np.zeros((n + 1, times.size))  # tops[k]: top of unit k; tops[n]: base
    z = np.zeros(times.size)
    for k in range(n - 1, -1, -1):
        s = s_now[k]
        h = s / (1.0 - phi0[k] * np.exp(-c[k] * z))
        for _ in range(50):
            g = h - pores(phi0[k], c[k], z, z + h) - s
            step = g / (1.0 - phi0[k] * np.exp(-c[k] * (z + h)))
            h = h - step
            if np.all(np.abs(step) <= 1e-14 * (1.0 + h)):
                break
        tops[k] = z
        z = z + h
    base = z
    depth = np.vstack((tops[n - 1::-1][:n], base[None, :]))  # youngest top first
    formed = np.concatenate((to[::-1], [frm[0]]))
    age = np.array([r[0] for r in regimes])
    # The youngest regime that began at or before each time.
    which = np.searchsorted(-age, -times, side="right") - 1
    which = np.clip(which, 0, len(regimes) - 1)
    surface = np.array([r[1] for r in regimes])[which]
    gradient = np.array([r[2] for r in regimes])[which]
    temp = surface[None, :] + gradient[None, :] * depth
    return depth, temp, formed


def maturity(times, temp, formed):
    """TTI and Easy%Ro (horizons, times), each from its horizon's formation."""
    kelvin = temp + 273.15
    alive = times[None, :-1] <= formed[:, None] + 1e-9  # the step starts in its life
    dt = times[:-1] - times[1:]
    t1, t2 = temp[:, :-1], temp[:, 1:]
    dtemp = t2 - t1
    flat = np.abs(dtemp) < 1e-9
    x1, x2 = (t1 - 105.0) / 10.0, (t2 - 105.0) / 10.0
    gain = np.where(flat, dt * 2.0 ** (0.5 * (x1 + x2)),
                    dt * (2.0 ** x2 - 2.0 ** x1) / (np.log(2.0) * np.where(flat, 1.0, x2 - x1)))
    tti = np.concatenate((np.zeros((temp.shape[0], 1)), np.cumsum(np.where(alive, gain, 0.0), axis=1)),
                         axis=1)
    exposure = np.zeros((temp.shape[0], E.size))
    ro = np.empty(temp.shape)
    ro[:, 0] = np.exp(-1.6)
    j_from = integral(kelvin[:, 0])
    for k in range(1, temp.shape[1]):
        j_to = integral(kelvin[:, k])
        dk = kelvin[:, k] - kelvin[:, k - 1]
        still = np.abs(dk) < 1e-6
        mean = np.exp(-E[None, :] / (8.314462618 / 4184.0 * 0.5 *
                                     (kelvin[:, k] + kelvin[:, k - 1]))[:, None])
        rate = np.where(still[:, None], mean, (j_to - j_from) / np.where(still, 1.0, dk)[:, None])
        exposure += np.where(alive[:, k - 1][:, None], A * dt[k - 1] * MYR * rate, 0.0)
        ro[:, k] = np.exp(-1.6 + 3.7 * (F[None, :] * -np.expm1(-exposure)).sum(axis=1))
        j_from = j_to
    return tti, ro


def dump(well):
    regimes, units = read_well(well)
    times = grid(regimes, units)
    depth, temp, formed = model(regimes, units, times)
    _, ro = maturity(times, temp, formed)
    for h in range(depth.shape[0]):
        for k in np.nonzero(times <= formed[h] + 1e-9)[0]:
            print(f"{h} {times[k]:.12g} {depth[h, k]:.12g} {temp[h, k]:.12g} {ro[h, k]:.12g}")


def main():
    if sys.argv[1] == "--dump":
        dump(sys.argv[2])
        return
    well = sys.argv[1]
    models = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    repeats = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    regimes, units = read_well(well)
    best = float("inf")
    for _ in range(repeats):
        start = time.perf_counter()
        for _ in range(models):
            times = grid(regimes, units)
            depth, temp, formed = model(regimes, units, times)
            tti, ro = maturity(times, temp, formed)
        best = min(best, time.perf_counter() - start)
    print(f"numpy_per_model_us {best / models * 1e6:.1f}")
    print(f"numpy_ro_base {ro[-1, -1]:.6f}")
    print(f"numpy_tti_base {tti[-1, -1]:.6g}")
    print(f"numpy_base_depth_km {depth[-1, -1]:.6f}")


if __name__ == "__main__":
    main()
