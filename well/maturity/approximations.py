#!/usr/bin/python3
"""Makes the coefficients of two approximations used along a path, prints
them and their largest relative errors, and with --check HEADER... exits 1
unless the approximations the headers hold meet the error bounds the
headers state and give the values of these fits (see check below).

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

What the check compares is values, never digits, for the coefficients are
ill-conditioned where the values are not. The interpolant's Chebyshev
coefficients are well conditioned (interpolation at the Chebyshev nodes
has a Lebesgue constant below 3 at degree 7), but in powers of r the high
coefficients come from differences of them divided by a^k, a = ln 2 / 2:
two machines' numpy give r^7 coefficients 1.3e-8 apart, relative, and
values 1.6e-15 apart. The rational fit is a least-squares problem whose
matrix has a condition number of 1.2e8: two machines give coefficients
2e-10 apart and values 1e-15 apart.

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
# Where the errors are measured and the values compared: the fits' intervals,
# densely (the errors' extrema are a few per interval; these grids find each
# to far better than its first digits).
LARGE_E2_GRID = np.concatenate([np.linspace(MIN_X, 200.0, 20001),
                                np.geomspace(200.0, 1.0e8, 2001)])
SHORT_EXP_GRID = np.linspace(-HALF_LN2, HALF_LN2, 200001)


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


def large_e2_values(coef, x):
    p1, p2, q1, q2, q3 = coef
    return ((x + p1) * x + p2) / (((x + q1) * x + q2) * x + q3)


def large_e2_error(coef):
    exact = np.array([scaled_e2(v) for v in LARGE_E2_GRID])
    return np.max(np.abs(large_e2_values(coef, LARGE_E2_GRID) / exact - 1.0))


def fit_short_exp(degree=7):
    """the interpolant as a Chebyshev series over [-ln 2 / 2, ln 2 / 2]"""
    k = np.arange(degree + 1)
    nodes = HALF_LN2 * np.cos((2 * k + 1) * np.pi / (2 * degree + 2))
    return np.polynomial.Chebyshev.fit(nodes, np.exp(nodes), degree,
                                       domain=[-HALF_LN2, HALF_LN2])


def in_powers(series):
    """a Chebyshev series' coefficients in powers of r, the lowest first"""
    return series.convert(kind=np.polynomial.Polynomial, domain=[-HALF_LN2, HALF_LN2],
                          window=[-HALF_LN2, HALF_LN2]).coef


def short_exp_values(coef, r):
    value = np.zeros_like(r)
    for c in coef[::-1]:
        value = value * r + c
    return value


def short_exp_error(coef):
    return np.max(np.abs(short_exp_values(coef, SHORT_EXP_GRID) / np.exp(SHORT_EXP_GRID) - 1.0))


def numbers_after(text, name):
    """the numbers of the initialiser that follows name in text, to its };"""
    match = re.search(re.escape(name) + r"\s*\{(.*?)\};", text, re.DOTALL)
    if not match:
        return []
    return [float(v) for v in re.findall(r"[-+]?\d+\.\d*(?:[eE][-+]?\d+)?", match.group(1))]


def constant_after(text, name):
    """the number that name is initialised to in text (name = number;), or None"""
    number = r"([-+]?\d+\.?\d*(?:[eE][-+]?\d+)?)"
    match = re.search(r"\b" + re.escape(name) + r"\s*=\s*" + number + r"\s*;", text)
    return float(match.group(1)) if match else None


def last_digit(bound):
    """a unit in the last of the two significant digits a bound is written
    with (8.1e-11: 1e-12): values closer than that cannot change it"""
    return 10.0 ** (np.floor(np.log10(bound)) - 1.0)


def check_one(name, error, bound, off_fit):
    """one approximation held in the headers: its largest relative error
    within the bound they state, and its values those of the fit to a unit
    in the bound's last digit (hundreds of times what two machines' fits
    differ by, and a thirtieth of the bound or less)"""
    allowed = last_digit(bound)
    print(f"{name}: largest relative error {error:.3g} (bound {bound:.2g}), "
          f"off this fit by {off_fit:.2g} relative (allowed {allowed:.0e})")
    ok = error <= bound and off_fit <= allowed
    if error > bound:
        print(f"{name}: errs by {error:.3g}, beyond the bound of {bound:.2g} the header states")
    if off_fit > allowed:
        print(f"{name}: is not this fit: its values differ by {off_fit:.2g}")
    return ok


def check(text, large, short):
    """0 if the headers in text hold the approximations, else 1"""
    ok = True
    # large_e2 holds the monic numerator and denominator in full.
    held = numbers_after(text, "large_e2")
    bound = constant_after(text, "large_e2_relative_error")
    if len(held) != 7 or held[0] != 1.0 or held[3] != 1.0 or bound is None:
        print(f"large_e2: the headers hold {held} and bound {bound}, not a monic ratio of "
              "degrees 2 and 3 and its bound")
        ok = False
    else:
        coef = held[1:3] + held[4:]
        off_fit = np.max(np.abs(large_e2_values(coef, LARGE_E2_GRID) /
                                large_e2_values(large, LARGE_E2_GRID) - 1.0))
        ok &= check_one("large_e2", large_e2_error(coef), bound, off_fit)
    held = numbers_after(text, "short_exp_polynomial")
    bound = constant_after(text, "fast_exp_short_relative_error")
    if len(held) != short.degree() + 1 or bound is None:
        print(f"short_exp_polynomial: the headers hold {held} and bound {bound}, not "
              f"{short.degree() + 1} coefficients and their bound")
        ok = False
    else:
        # The fit's values from its Chebyshev series, not from its powers.
        off_fit = np.max(np.abs(short_exp_values(np.array(held), SHORT_EXP_GRID) /
                                short(SHORT_EXP_GRID) - 1.0))
        ok &= check_one("short_exp_polynomial", short_exp_error(held), bound, off_fit)
    return 0 if ok else 1


def main():
    large = fit_large_e2()
    short = fit_short_exp()
    if len(sys.argv) > 1 and sys.argv[1] == "--check":
        text = "".join(open(path).read() for path in sys.argv[2:])
        return check(text, large, short)
    for name, value in zip(("p1", "p2", "q1", "q2", "q3"), large):
        print(f"large_e2 {name} = {value:.17g}")
    print(f"large_e2 largest relative error for x >= {MIN_X:g}: {large_e2_error(large):.3g}")
    powers = in_powers(short)
    for k, value in enumerate(powers):
        print(f"short_exp_polynomial c{k} = {value:.17g}")
    print(f"short_exp_polynomial largest relative error: {short_exp_error(powers):.3g}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
