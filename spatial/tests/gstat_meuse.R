# The meuse data (Rikken and Van Rijn 1993, shipped by R's sp) and what R's
# gstat makes of them, written as CSV files into the directory given:
#   meuse.csv      x, y, log(zinc)
#   bins.csv       gstat's sample variogram with its default bins
#   fits.csv       fit.variogram (default fit.method 7) for each model
#   krige_cv.csv   krige.cv leave-one-out of ordinary kriging (the fitted
#                  spherical model) and of inverse distance (idp 2), nmax given
# Usage: Rscript gstat_meuse.R DIR NMAX
args <- commandArgs(trailingOnly = TRUE)
dir <- args[1]
nmax <- as.integer(args[2])
suppressPackageStartupMessages({
  library(sp)
  library(gstat)
})
data(meuse)
write.csv(data.frame(x = meuse$x, y = meuse$y, z = log(meuse$zinc)),
          file.path(dir, "meuse.csv"), row.names = FALSE)
coordinates(meuse) <- ~x + y
v <- variogram(log(zinc) ~ 1, meuse)
write.csv(data.frame(np = v$np, dist = v$dist, gamma = v$gamma),
          file.path(dir, "bins.csv"), row.names = FALSE)
fits <- NULL
for (model in c("Sph", "Exp", "Gau")) {
  start <- if (model == "Gau") 400 else if (model == "Exp") 300 else 900
  f <- fit.variogram(v, vgm(0.6, model, start, 0.05))
  fits <- rbind(fits, data.frame(model = model, nugget = f$psill[1], psill = f$psill[2],
                                 range = f$range[2], sse = attr(f, "SSErr")))
}
write.csv(fits, file.path(dir, "fits.csv"), row.names = FALSE)
sph <- fits[fits$model == "Sph", ]
m <- vgm(sph$psill, "Sph", sph$range, sph$nugget)
ok <- krige.cv(log(zinc) ~ 1, meuse, model = m, nmax = nmax, verbose = FALSE)
idw <- krige.cv(log(zinc) ~ 1, meuse, nmax = nmax, set = list(idp = 2), verbose = FALSE)
write.csv(data.frame(ok_pred = ok$var1.pred, ok_var = ok$var1.var, idw_pred = idw$var1.pred),
          file.path(dir, "krige_cv.csv"), row.names = FALSE)
