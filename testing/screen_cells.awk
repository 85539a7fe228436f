# Reads capture-pane -e output; prints each row's text, then its cells as
# runs of "fg/bg/flags" styles ("=" when they are those of the row above).
# The foreground, intensity and blinking of a blank cell without reverse
# video do not show: such a blank takes the style of the cell before it when
# that has the same background, else "*/bg".
function reset() { fg = "d"; bg = "d"; bold = 0; blink = 0; rev = 0 }
function sgr(params,    n, p, i, v) {
  if (params == "") params = "0"
  n = split(params, p, ";")
  for (i = 1; i <= n; i++) {
    v = p[i] + 0
    if (v == 0) reset()
    else if (v == 1) bold = 1
    else if (v == 22) bold = 0
    else if (v == 5) blink = 1
    else if (v == 25) blink = 0
    else if (v == 7) rev = 1
    else if (v == 27) rev = 0
    else if (v >= 30 && v <= 37) fg = v - 30
    else if (v == 39) fg = "d"
    else if (v >= 40 && v <= 47) bg = v - 40
    else if (v == 49) bg = "d"
    else if (v >= 90 && v <= 97) fg = v - 90 + 8
    else if (v >= 100 && v <= 107) bg = v - 100 + 8
    else if ((v == 38 || v == 48) && p[i + 1] == 5) {
      if (v == 38) fg = p[i + 2] + 0; else bg = p[i + 2] + 0
      i += 2
    } else other = other " " v
  }
}
function style(ch) {
  if (ch == " " && !rev) return last_bg == bg && !last_rev && last != "" ? last : "*/" bg
  return fg "/" bg (bold ? "b" : "") (blink ? "k" : "") (rev ? "r" : "")
}
BEGIN { reset(); esc = sprintf("%c", 27) }
{
  line = $0; text = ""; runs = ""; last = ""; count = 0; last_bg = ""; last_rev = 0
  while (line != "") {
    if (substr(line, 1, 2) == esc "[") {
      rest = substr(line, 3)
      end = match(rest, /[A-Za-z]/)
      if (substr(rest, end, 1) == "m") sgr(substr(rest, 1, end - 1))
      line = substr(rest, end + 1)
      continue
    }
    ch = substr(line, 1, 1); line = substr(line, 2)
    text = text ch
    s = style(ch)
    if (s == last) { count++ } else {
      if (count) runs = runs " " last "x" count
      last = s; count = 1
    }
    last_bg = bg; last_rev = rev
  }
  if (count) runs = runs " " last "x" count
  print text
  print "  " (runs == above ? "=" : runs)
  above = runs
}
END { if (other != "") print "unknown attributes:" other }
