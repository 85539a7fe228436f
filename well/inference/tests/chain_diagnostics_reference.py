#!/usr/bin/python3
"""Rank-normalised split-R-hat, bulk and tail ESS written from Vehtari,
Gelman, Simpson, Carpenter and Buerkner (2021), Bayesian Analysis 16(2),
667-718, sections 3-4, with numpy and the standard library alone: the
check of chain_diagnostics.cpp, which takes its autocovariances through a
Fourier transform where this takes them by direct sums.

Usage: chain_diagnostics_reference.py FILE...
Each FILE: the number of chains on its first line, then the draws one a
line, one chain after the other. Prints for each file one line:
r_hat ess_bulk ess_tail autocorrelation_time
"""
import math
import statistics
import sys

import numpy as np


def split(draws):
    """(M, N) -> (2M, N // 2): each chain's halves, an odd middle left out."""
    n = draws.shape[1]
    half = n // 2
    return np.concatenate([draws[:, :half], draws[:, n - half:]], axis=0)


def normal_scores(x):
    """Ranks over all draws (ties averaged), z = Phi^-1((r - 3/8) / (S + 1/4))."""
    flat = x.ravel()
    values, inverse, counts = np.unique(flat, return_inverse=True, return_counts=True)
    below = np.cumsum(counts) - counts  # draws strictly below each value
    average_rank = below + (counts + 1) / 2.0
    size = flat.size
    inv_cdf = statistics.NormalDist().inv_cdf
    scores = np.array([inv_cdf((r - 0.375) / (size + 0.25)) for r in average_rank])
    return scores[inverse].reshape(x.shape)


def quantile(draws, p):
    """Hyndman and Fan's definition 7: linear at h = (S - 1) p."""
    s = np.sort(draws.ravel())
    h = (s.size - 1) * p
    lo = int(math.floor(h))
    if lo + 1 >= s.size:
        return s[-1]
    return s[lo] + (h - lo) * (s[lo + 1] - s[lo])


def within_and_var_plus(x):
    m, n = x.shape
    means = x.mean(axis=1)
    s2 = ((x - means[:, None]) ** 2).sum(axis=1) / (n - 1)
    w = s2.mean()
    b = n / (m - 1) * ((means - means.mean()) ** 2).sum()
    return means, s2, w, (n - 1) / n * w + b / n


def r_hat(x):
    _, _, w, var_plus = within_and_var_plus(x)
    if not w > 0:
        return math.nan
    return math.sqrt(var_plus / w)


def ess(x):
    """(ESS, tau): rho_t = 1 - (W - mean_m(s_m^2 rho_tm)) / var+, Geyer's
    initial monotone sequence of pairs, tau = -1 + 2 sum P_k, ESS = MN/tau,
    bounded by S log10 S."""
    m, n = x.shape
    means, s2, w, var_plus = within_and_var_plus(x)
    if not w > 0:
        return math.nan, math.nan
    centred = x - means[:, None]
    gamma0 = (centred ** 2).sum(axis=1) / n

    def rho(t):
        gamma_t = np.array([np.dot(c[: n - t], c[t:]) for c in centred]) / n
        terms = np.where(gamma0 > 0, s2 * gamma_t / np.where(gamma0 > 0, gamma0, 1.0), 0.0)
        return 1.0 - (w - terms.mean()) / var_plus

    tau = -1.0
    previous = math.inf
    k = 0
    while 2 * k + 1 < n:
        pair = rho(2 * k) + rho(2 * k + 1)
        if not pair > 0:
            break
        pair = min(pair, previous)
        tau += 2.0 * pair
        previous = pair
        k += 1
    total = m * n
    bound = total * math.log10(total)
    value = min(total / tau, bound) if tau > 0 else bound
    return value, tau


def diagnose(draws):
    halves = split(draws)
    bulk = normal_scores(halves)
    ess_bulk, tau = ess(bulk)
    folded = np.abs(draws - quantile(draws, 0.5))
    rh = max(r_hat(bulk), r_hat(normal_scores(split(folded))))
    tails = [ess((halves <= quantile(draws, p)).astype(float))[0] for p in (0.05, 0.95)]
    return rh, ess_bulk, min(tails), tau


def main():
    for name in sys.argv[1:]:
        with open(name) as f:
            chains = int(f.readline())
            values = np.array([float(line) for line in f if line.strip()])
        d = diagnose(values.reshape(chains, values.size // chains))
        print(" ".join(repr(float(v)) for v in d))


if __name__ == "__main__":
    main()
