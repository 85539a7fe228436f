#!/usr/bin/python3
"""A straight line y = a + b t fitted by least squares to ten points of
known errors, as Press, Teukolsky, Vetterling and Flannery (Numerical
Recipes, 3rd ed., 2007) give it: the normal equations and the covariance
(section 15.4, C = (A^T W A)^-1), and the range of 68 % of one parameter
where chi-square, minimised over the other, rises by 1 above its least
(section 15.6), found here by bisection on that profile, not from C.

Prints, one per line: a, b, sigma_a, sigma_b, the correlation of a and b,
the ends of b's range from the profile, and the ends of b's range with a
held at its best (chi-square of b alone rising by 1).
Usage: line_fit_numpy.py
"""
import numpy as np

T = np.arange(10.0)
Y = np.array([1.9, 3.2, 3.8, 5.3, 5.9, 7.2, 7.8, 9.1, 10.2, 10.8])
SIGMA = np.array([0.3, 0.3, 0.4, 0.4, 0.5, 0.5, 0.3, 0.3, 0.4, 0.4])


def chi_square(a, b):
    return float(np.sum(((Y - a - b * T) / SIGMA) ** 2))


def main():
    design = np.column_stack([np.ones_like(T), T])
    weights = np.diag(1.0 / SIGMA**2)
    normal = design.T @ weights @ design
    best = np.linalg.solve(normal, design.T @ weights @ Y)
    covariance = np.linalg.inv(normal)
    a, b = best
    sa, sb = np.sqrt(np.diag(covariance))
    rho = covariance[0, 1] / (sa * sb)
    least = chi_square(a, b)

    def profile(bv):
        # the best a for this b: the weighted mean of y - b t
        w = 1.0 / SIGMA**2
        av = float(np.sum(w * (Y - bv * T)) / np.sum(w))
        return chi_square(av, bv)

    def crossing(f, inside, outside):
        for _ in range(200):
            middle = 0.5 * (inside + outside)
            if f(middle) - least < 1.0:
                inside = middle
            else:
                outside = middle
        return 0.5 * (inside + outside)

    low = crossing(profile, b, b - 10.0)
    high = crossing(profile, b, b + 10.0)
    alone_low = crossing(lambda bv: chi_square(a, bv), b, b - 10.0)
    alone_high = crossing(lambda bv: chi_square(a, bv), b, b + 10.0)
    for value in (a, b, sa, sb, rho, low, high, alone_low, alone_high):
        print(repr(float(value)))


if __name__ == "__main__":
    main()
