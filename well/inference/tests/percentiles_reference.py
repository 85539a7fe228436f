#!/usr/bin/python3
"""Percentiles by numpy's default method (linear, Hyndman and Fan's type 7).

Each line of standard input is "Q V1 V2 ... VN"; each line of standard
output is numpy.percentile([V1..VN], 100 Q).
"""
import sys

import numpy

for line in sys.stdin:
    words = line.split()
    if not words:
        continue
    q = float(words[0])
    values = numpy.array([float(w) for w in words[1:]])
    print(repr(float(numpy.percentile(values, 100.0 * q))))
