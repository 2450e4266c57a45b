# Sourced by the bench scripts: the two saved games they play from, and the
# seeds that make their runs repeat exactly. Needs $vantrek and
# $make_late_store set.
seeds=()
for stream in controller battle range particles; do
  seeds+=(--set "random.$stream.seed=1")
done

# prepare_states DIR: DIR/early after a first start that played its
# tutorial's first screen, DIR/late at stage 4000 with the whole roster.
prepare_states() {
  mkdir -p "$1/early" "$1/late"
  printf 'press ButtonStart\npress ClickTutorialScreen\nwait 1\nquit\n' >"$1/first"
  "$vantrek" --headless --data-dir "$1/early" "${seeds[@]}" --script "$1/first" >/dev/null 2>&1
  "$make_late_store" "$1/late"
}

# second_start SECONDS FILE: a script that starts, turns the boss switch on
# and plays that long.
second_start() {
  printf 'press ButtonStart\npress ToggleBossBattle\nwait %s\nquit\n' "$1" >"$2"
}
