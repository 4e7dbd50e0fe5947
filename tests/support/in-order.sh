# Sourced by the scenario scripts, which define fail().
# in_order LOG FRAGMENT...: each fragment must appear in LOG after the one before it.
in_order() {
  local log=$1 from=0 line
  shift
  for f in "$@"; do
    line=$(tail -n +$((from + 1)) "$log" | grep -n -F -m1 -- "$f" | cut -d: -f1)
    [ -n "$line" ] || fail "missing after line $from: $f"
    from=$((from + line))
  done
}
