#!/usr/bin/env bash
# Texts that a manual page quotes as the programs write or read them (format
# texts, records, prompts, messages) must come out character for character:
# filled text stretches its blanks and may break a line inside them.
# Usage: man-literals.sh MAN_DIR
set -euo pipefail
export LC_ALL=C.UTF-8
dir=$1

# shellcheck source-path=SCRIPTDIR source=checks.sh
. "$(dirname "$0")/checks.sh"
require groff "groff is not installed (Debian: groff-base)"

# Each case: page | the text as the reader must see it.
while IFS='|' read -r page text; do
  for width in 80 78 76 72 70; do # 78: man in a terminal of 80 columns
    groff -t -man -Tutf8 -rLL="${width}n" -P-cbou "$dir/$page.1" >"$work/page.txt" 2>/dev/null
    grep -qF -- "$text" "$work/page.txt" || fail "$page at $width columns: '$text' not shown as written"
  done
done <<'CASES'
burial|(1x,72('*'))
burial|(' onset of oil generation at ',f10.2)
burial|(' oil generation: tti = ',e15.4,' time = ',f10.2)
burial| oil generation: tti =       .3250E+02 time =       5.00
burial|     100.00     1.5000
burial| 60.0 ***;
burial| UNIT 9?
burial|Time:   60.00 M.A.
burial|Stop - Program terminated.
burial|Another run of burial is writing in this directory.
burial|burial: cannot write the screen output
burial|File in use,
burial|Protected file.
burial|Device full
burial|(Line too long)
burial-well|horizon,time_ma,depth_km,temperature_c,tti,ro_easy_pct,ro_tti_pct
burial-well|horizon,measure,threshold,time_ma
burial-well|time_ma,temperature_c
burial-well|parameter,value,horizon,measure,threshold,time_ma,
burial-well|parameter,value,parameter_2,value_2,horizon,measure,threshold,time_ma,
burial-well|ro_easy_pct,temperature_c,misfit
burial-well|Best of the sweep: gradient 1.075, erosion:1 1750 m
burial-well|(misfit 0.3169; 672 models, the surface in misfit.csv)
burial-well|misfit,misfit_ro,misfit_temperature,misfit_bht
burial-well|  gradient factor         1.085  (68%: 1.05 to 1.119)
burial-well|  thickness of erosion 1  1750 m  (not fixed by the data)
chooser| Program interrupted
chooser| Questions and Answers 
chooser|Press 'R' To Re-start The Program, Any Other Key To Exit
CASES

finish "text(s) not shown as written" "man pages: quoted texts shown as written"
