#!/usr/bin/Rscript
# Nested polynomial trend surfaces of an x y z file fitted afresh by R's lm,
# to compare with.
#
#   Rscript independent_trend.R FILE
#
# Orders 1 to 3 in x and y (centred). Each order is tested by anova (the F
# test of the extra sum of squares) against the order kept before it, starting
# from the constant; it is kept when p < 0.01. Prints "name value" lines:
# r2_1..r2_3 (variance explained), p_1..p_3, order (the order kept last).
args <- commandArgs(trailingOnly = TRUE)
d <- read.table(args[1], header = TRUE)
u <- d$x - mean(d$x)
v <- d$y - mean(d$y)
z <- d$z
terms <- function(order) {
  m <- matrix(nrow = length(u), ncol = 0)
  for (a in 0:order) for (b in 0:(order - a)) if (a + b > 0) m <- cbind(m, u^a * v^b)
  m
}
fits <- list(lm(z ~ 1))
for (order in 1:3) fits[[order + 1]] <- lm(z ~ terms(order))
kept <- 0
for (order in 1:3) {
  p <- anova(fits[[kept + 1]], fits[[order + 1]])[2, "Pr(>F)"]
  cat(sprintf("r2_%d %.12g\n", order, summary(fits[[order + 1]])$r.squared))
  cat(sprintf("p_%d %.12g\n", order, p))
  if (p < 0.01) kept <- order
}
cat(sprintf("order %d\n", kept))
