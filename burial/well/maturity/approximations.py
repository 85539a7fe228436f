#!/usr/bin/python3
"""Makes the coefficients of two approximations used along a path, prints
them and their largest relative errors, and with --check HEADER... exits 1
unless each header holds them (to 1e-9 relative).

1. exp(x) E2(x) for x = E / R T >= 20 (temperature_integral.h, large_e2).
   E2 comes from its continued fraction (M. Abramowitz and I. A. Stegun
   1964, Handbook of Mathematical Functions, eq. 5.1.22), evaluated by the
   modified Lentz method (W. H. Press et al. 2007, Numerical Recipes, 3rd
   ed., sec. 5.2). In y = 1 / x, g = x exp(x) E2(x) is fitted by P(y) /
   Q(y), P of degree 2 and Q of degree 3, both 1 at y = 0, over y in
   [0, 1 / 20], by the iteration of C. K. Sanathanan and J. Koerner (1963,
   IEEE Transactions on Automatic Control 8(1), 56-58): a linear
   least-squares fit of P - g Q weighted by 1 / (g Q) of the round before,
   which tends to the least-squares fit of P / Q - g relative to g.
   Multiplied out by x^3: exp(x) E2(x) = (x^2 + p1 x + p2) / (x^3 + q1 x^2
   + q2 x + q3).
2. exp(r) for |r| <= ln 2 / 2 (fast_exp.h, short_exp_polynomial): the
   interpolant of degree 7 at the Chebyshev nodes of the interval (ibid.,
   sec. 5.8), in powers of r.

usage: approximations.py [--check HEADER...]
"""
import re
import sys

try:
    import numpy as np
except ImportError:
    print("approximations.py needs numpy (python3-numpy)", file=sys.stderr)
    sys.exit(77)  # a skipped test

MIN_X = 20.0
HALF_LN2 = 0.5 * np.log(2.0)


def scaled_e2(x):
    """exp(x) E2(x) by the continued fraction, to about 1e-16 for x >= 1"""
    n = 2
    b = x + n
    c = 1.0e300
    d = 1.0 / b
    h = d
    for i in range(1, 500):
        a = -i * (n - 1 + i)
        b += 2.0
        d = 1.0 / (a * d + b)
        c = b + a / c
        delta = c * d
        h *= delta
        if abs(delta - 1.0) < 1.0e-17:
            break
    return h


def fit_large_e2(points=800, rounds=40):
    y_max = 1.0 / MIN_X
    y = 0.5 * y_max * (1.0 - np.cos(np.linspace(0.0, np.pi, points)))[1:]
    g = np.array([scaled_e2(1.0 / v) / v for v in y])
    weight = 1.0 / g
    for _ in range(rounds):
        a = np.column_stack([y, y**2, -g * y, -g * y**2, -g * y**3]) * weight[:, None]
        coef, *_ = np.linalg.lstsq(a, (g - 1.0) * weight, rcond=None)
        q = 1.0 + coef[2] * y + coef[3] * y**2 + coef[4] * y**3
        weight = 1.0 / (g * np.abs(q))
    return coef


def large_e2_error(coef):
    p1, p2, q1, q2, q3 = coef
    x = np.concatenate([np.linspace(MIN_X, 200.0, 20001), np.geomspace(200.0, 1.0e8, 2001)])
    exact = np.array([scaled_e2(v) for v in x])
    fitted = ((x + p1) * x + p2) / (((x + q1) * x + q2) * x + q3)
    return np.max(np.abs(fitted / exact - 1.0))


def fit_short_exp(degree=7):
    k = np.arange(degree + 1)
    nodes = HALF_LN2 * np.cos((2 * k + 1) * np.pi / (2 * degree + 2))
    series = np.polynomial.Chebyshev.fit(nodes, np.exp(nodes), degree,
                                         domain=[-HALF_LN2, HALF_LN2])
    return series.convert(kind=np.polynomial.Polynomial, domain=[-HALF_LN2, HALF_LN2],
                          window=[-HALF_LN2, HALF_LN2]).coef


def short_exp_error(coef):
    r = np.linspace(-HALF_LN2, HALF_LN2, 200001)
    value = np.zeros_like(r)
    for c in coef[::-1]:
        value = value * r + c
    return np.max(np.abs(value / np.exp(r) - 1.0))


def numbers_after(text, name):
    """the numbers of the initialiser that follows name in text, to its };"""
    match = re.search(re.escape(name) + r"\s*\{(.*?)\};", text, re.DOTALL)
    if not match:
        return []
    return [float(v) for v in re.findall(r"[-+]?\d+\.\d*(?:[eE][-+]?\d+)?", match.group(1))]


def main():
    large = fit_large_e2()
    short = fit_short_exp()
    if len(sys.argv) > 1 and sys.argv[1] == "--check":
        text = "".join(open(path).read() for path in sys.argv[2:])
        ok = True
        # large_e2 holds the monic numerator and denominator in full.
        p1, p2, q1, q2, q3 = large
        large_held = [1.0, p1, p2, 1.0, q1, q2, q3]
        for name, coef in (("large_e2", large_held), ("short_exp_polynomial", short)):
            held = numbers_after(text, name)
            if len(held) != len(coef) or not np.allclose(held, coef, rtol=1e-9, atol=0.0):
                print(f"{name}: the headers hold {held}, the fit gives {list(coef)}")
                ok = False
        return 0 if ok else 1
    for name, value in zip(("p1", "p2", "q1", "q2", "q3"), large):
        print(f"large_e2 {name} = {value:.17g}")
    print(f"large_e2 largest relative error for x >= {MIN_X:g}: {large_e2_error(large):.3g}")
    for k, value in enumerate(short):
        print(f"short_exp_polynomial c{k} = {value:.17g}")
    print(f"short_exp_polynomial largest relative error: {short_exp_error(short):.3g}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
