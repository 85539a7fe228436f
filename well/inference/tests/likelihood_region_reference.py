#!/usr/bin/python3
"""The rise of the negative log-likelihood bounding a joint confidence region.

Each line of standard input is "K P" (K parameters, probability P); each
line of standard output is half the P quantile of the chi-square
distribution of K degrees of freedom, in closed form for K = 1 and 2:
for K = 1, chi^2 = z^2 with z the (1 + P) / 2 quantile of the standard
normal; for K = 2, the chi-square is exponential of mean 2, so its P
quantile is -2 ln(1 - P).
"""
import statistics
import sys

import numpy

for line in sys.stdin:
    words = line.split()
    if not words:
        continue
    k, p = int(words[0]), float(words[1])
    if k == 1:
        z = statistics.NormalDist().inv_cdf((1.0 + p) / 2.0)
        quantile = z * z
    elif k == 2:
        quantile = -2.0 * numpy.log1p(-p)
    else:
        raise SystemExit("only 1 or 2 parameters")
    print(repr(0.5 * float(quantile)))
