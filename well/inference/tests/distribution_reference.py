#!/usr/bin/python3
"""Quantiles and log densities of the prior distributions, from the papers.

Each line of standard input is "WHAT KIND A B C X": WHAT is quantile (X is
the probability) or logpdf (X is the value); KIND is uniform (A low, B
high), normal (A mean, B sd), lognormal (A median, B sigma of ln x),
triangular or pert (A low, B mode, C high); C is 0 where unused. One number
a line comes back.

Normal quantile: Wichura 1988, algorithm AS 241 (Applied Statistics 37(3),
477-484), as Python's statistics.NormalDist.inv_cdf. Triangular: the inverse of
its distribution function, a quadratic on either side of the mode. Beta-PERT (Malcolm et al. 1959; Vose 2008):
Beta(1 + 4 (m - a)/(c - a), 1 + 4 (c - m)/(c - a)) on [a, c]; its
distribution function is the regularised incomplete beta function by the
series of Abramowitz and Stegun 26.5.4, inverted by bisection.
"""
import math
import statistics
import sys


def ibeta(x, a, b):
    """I_x(a, b) by A&S 26.5.4, for x <= 1/2 (symmetry above)."""
    if x <= 0.0:
        return 0.0
    if x >= 1.0:
        return 1.0
    if x > 0.5:
        return 1.0 - ibeta(1.0 - x, b, a)
    log_front = a * math.log(x) + b * math.log1p(-x) - math.log(a) - (
        math.lgamma(a) + math.lgamma(b) - math.lgamma(a + b))
    term = (a + b) / (a + 1.0) * x  # n = 0: B(a+1,1)/B(a+b,1) x
    total = 1.0 + term
    n = 1
    while abs(term) > 1e-18 * total and n < 100000:
        term *= x * (a + b + n) / (a + n + 1.0)
        total += term
        n += 1
    return math.exp(log_front) * total


def pert_shape(low, mode, high):
    return (1.0 + 4.0 * (mode - low) / (high - low),
            1.0 + 4.0 * (high - mode) / (high - low))


def quantile(kind, a, b, c, p):
    if kind == "uniform":
        return a + p * (b - a)
    if kind == "normal":
        return statistics.NormalDist(a, b).inv_cdf(p)
    if kind == "lognormal":
        return a * math.exp(b * statistics.NormalDist().inv_cdf(p))
    if kind == "triangular":
        if p < (b - a) / (c - a):
            return a + math.sqrt(p * (c - a) * (b - a))
        return c - math.sqrt((1.0 - p) * (c - a) * (c - b))
    if kind == "pert":
        alpha, beta = pert_shape(a, b, c)
        lo, hi = 0.0, 1.0
        for _ in range(200):
            mid = 0.5 * (lo + hi)
            if mid == lo or mid == hi:
                break
            if ibeta(mid, alpha, beta) < p:
                lo = mid
            else:
                hi = mid
        return a + (c - a) * 0.5 * (lo + hi)
    raise ValueError(kind)


def logpdf(kind, a, b, c, x):
    if kind == "uniform":
        return -math.log(b - a) if a <= x <= b else -math.inf
    if kind == "normal":
        z = (x - a) / b
        return -0.5 * z * z - math.log(b) - 0.5 * math.log(2.0 * math.pi)
    if kind == "lognormal":
        if x <= 0.0:
            return -math.inf
        z = (math.log(x) - math.log(a)) / b
        return -0.5 * z * z - math.log(b) - 0.5 * math.log(2.0 * math.pi) - math.log(x)
    if kind == "triangular":
        if x < a or x > c:
            return -math.inf
        if x < b:
            return math.log(2.0 * (x - a) / ((c - a) * (b - a)))
        if x == b:
            return math.log(2.0 / (c - a))
        return math.log(2.0 * (c - x) / ((c - a) * (c - b)))
    if kind == "pert":
        if x < a or x > c:
            return -math.inf
        alpha, beta = pert_shape(a, b, c)
        u = (x - a) / (c - a)
        log_beta = math.lgamma(alpha) + math.lgamma(beta) - math.lgamma(alpha + beta)
        return ((alpha - 1.0) * math.log(u) + (beta - 1.0) * math.log1p(-u) - log_beta
                - math.log(c - a))
    raise ValueError(kind)


for line in sys.stdin:
    words = line.split()
    if not words:
        continue
    what, kind = words[0], words[1]
    a, b, c, x = (float(w) for w in words[2:6])
    value = quantile(kind, a, b, c, x) if what == "quantile" else logpdf(kind, a, b, c, x)
    print(repr(value))
