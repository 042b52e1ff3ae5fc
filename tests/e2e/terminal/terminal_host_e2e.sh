#!/usr/bin/env bash
# nettest-host on the terminal driver, operated as over a remote shell: in a tmux session of its
# own, keys sent with send-keys, the screen read with capture-pane, the calls into the host read
# from its trace. Every wait polls the screen until what it waits for shows, up to a deadline.
#
#   terminal_host_e2e.sh CASE NETTEST_HOST SCENARIO
set -euo pipefail

readonly case_name=$1 host=$2 scenario=$3
readonly deadline_seconds=15

command -v tmux >/dev/null || { echo "tmux is not installed: skipped"; exit 77; }

work=$(mktemp -d)
readonly work socket="$work/tmux.sock" trace="$work/trace.jsonl"
cleanup() {
  tmux -S "$socket" kill-server 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

t() { tmux -S "$socket" "$@"; }

fail() {
  echo "FAILED: $*"
  echo "--- screen:"
  t capture-pane -p -t dialog 2>/dev/null || true
  echo "--- trace:"
  cat "$trace" 2>/dev/null || true
  exit 1
}

# start COLUMNS ROWS [VARIABLE=VALUE ...]: nettest-host in a fresh session of that size. A shell
# around it prints its exit status, and the pane stays after it ends, so that its last words can
# be read.
start() {
  local columns=$1 rows=$2
  shift 2
  t -f /dev/null new-session -d -s dialog -x "$columns" -y "$rows" \
    env TERM=tmux-256color "$@" sh -c '"$@"; echo "nettest-host ended with status $?"' sh \
    "$host" --driver terminal --scenario "$scenario" --trace "$trace"
  t set-option -t dialog remain-on-exit on >/dev/null
}

# screen [-e]: the pane as it shows now (-e: with its colours and attributes).
screen() { t capture-pane -p -t dialog "$@"; }

# wait_for TEXT [-e]: until the screen shows TEXT (a fixed string).
wait_for() {
  local text=$1
  shift
  local until=$((SECONDS + deadline_seconds))
  until screen "$@" | grep -qF -- "$text"; do
    ((SECONDS < until)) || fail "the screen never showed: $text"
    sleep 0.05
  done
}

# wait_gone TEXT: until the screen no longer shows TEXT.
wait_gone() {
  local until=$((SECONDS + deadline_seconds))
  while screen | grep -qF -- "$1"; do
    ((SECONDS < until)) || fail "the screen kept showing: $1"
    sleep 0.05
  done
}

# wait_for_pattern REGEX: until the screen, with its attributes, matches the extended regex.
wait_for_pattern() {
  local until=$((SECONDS + deadline_seconds))
  until screen -e | grep -qE -- "$1"; do
    ((SECONDS < until)) || fail "the screen never matched: $1"
    sleep 0.05
  done
}

keys() { t send-keys -t dialog "$@"; }

# The trace's test requests, one "kind number operation" a line.
test_requests() {
  grep '"op":"ExecNetTest"' "$trace" |
    sed -E 's/.*"targetKind":([0-9]+),"targetNo":([0-9]+),"operation":([0-9]+).*/\1 \2 \3/' || true
}

expect_requests() {
  local expected=$1 actual
  actual=$(test_requests)
  [[ "$actual" == "$expected" ]] || fail "test requests in the trace: '${actual//$'\n'/; }', expected '${expected//$'\n'/; }'"
}

# Ctrl+C ends the run cleanly: the terminal is given back and the end code printed (which may
# have scrolled into the pane's history by then).
expect_clean_end_by_ctrl_c() {
  keys C-c
  wait_for "End code: 2 (IDCANCEL)" -S -
  wait_for "nettest-host ended with status " -S -
  screen -S - | grep -qF "nettest-host ended with status 0" || fail "nettest-host ended with a status other than 0"
}

# The dialog as it opens: focus on "Link start", the monitoring running.
open_dialog() {
  start "$@"
  wait_for "Network test"
  wait_for "Monitoring"
}

case_stop_station() {
  open_dialog 120 40
  # Down selects "Link stop"; three Tabs reach "Specified station", Space selects it, which
  # enables the station number field three Tabs on; then "Module 1" and "Execute test".
  keys Down Tab Tab Tab Space
  wait_for "(*) Specified station"
  keys Tab Tab Tab 5
  wait_for "[5  ]"
  keys Tab Tab Enter
  wait_for "Link stop completed."
  expect_requests "1 5 1"
  keys Enter
  wait_gone "Link stop completed."
  # After the simulated link delay the next tick shows station 5 stopped: black on red.
  wait_for_pattern $'\e\\[30m\e\\[41m +5 '
  expect_clean_end_by_ctrl_c
}

case_forced_start() {
  open_dialog 120 40
  # "Force link start" on the host station; six Tabs pass the targets and the module to
  # "Execute test" (the number fields are disabled while "Host" is selected).
  keys Down Down
  wait_for "(*) Force link start"
  keys Tab Tab Tab Tab Tab Tab Enter
  wait_for "<Yes>"
  # Tab moves to No, which Enter answers: the test is abandoned.
  keys Tab Enter
  wait_gone "<No>"
  expect_requests ""
  keys Enter
  wait_for "<Yes>"
  keys Enter
  wait_for "Link start completed."
  expect_requests "1 255 2"
  keys Enter
  wait_gone "Link start completed."
  expect_clean_end_by_ctrl_c
}

# Ctrl+C over the question of a forced start answers No, the safe answer, then closes the dialog.
case_ctrl_c_over_question() {
  open_dialog 120 40
  keys Down Down
  wait_for "(*) Force link start"
  keys Tab Tab Tab Tab Tab Tab Enter
  wait_for "<Yes>"
  expect_clean_end_by_ctrl_c
  expect_requests ""
}

# A request to end from outside (SIGTERM) closes the dialog as Ctrl+C does.
case_sigterm() {
  open_dialog 120 40
  local shell
  shell=$(t display-message -p -t dialog '#{pane_pid}')
  kill -TERM "$(pgrep -P "$shell")"
  wait_for "End code: 2 (IDCANCEL)" -S -
  wait_for "nettest-host ended with status 0" -S -
}

case_too_small() {
  start 80 24
  wait_for "The terminal is 80x24; the dialog needs 107x32."
  wait_for "[Execute test]"
  # Keys work in the line view too; a larger terminal shows the dialog itself.
  keys Down
  wait_for "(*) Link stop"
  t resize-window -t dialog -x 120 -y 40
  wait_for "┌─ Network test"
  wait_gone "The terminal is"
  expect_clean_end_by_ctrl_c
}

case_no_colour() {
  open_dialog 120 40 NO_COLOR=1
  # Linking stations in reverse video, the stopped station 12 bold and underlined; no colour.
  wait_for_pattern $'\e\\[7m +1 '
  wait_for_pattern $'\e\\[1m\e\\[4m12 |\e\\[4m\e\\[1m12 |\e\\[1;4m12 '
  if screen -e | grep -qE $'\e\\[(3|4)[0-7]m'; then fail "colours shown although NO_COLOR is set"; fi
  expect_clean_end_by_ctrl_c
}

# click COLUMN ROW: a left click as an xterm reports it (press, then release), 0-based cells.
click() {
  local x y
  x=$(printf '%x' $(($1 + 33)))
  y=$(printf '%x' $(($2 + 33)))
  keys -H 1b 5b 4d 20 "$x" "$y"
  keys -H 1b 5b 4d 23 "$x" "$y"
}

case_mouse() {
  open_dialog 120 40
  local row column line
  line=$(screen | grep -n "Specified station" | head -1)
  row=$((${line%%:*} - 1))
  column=$(awk -v s="${line#*:}" 'BEGIN { print index(s, "Specified station") - 1 }')
  click "$column" "$row"
  wait_for "(*) Specified station"
  expect_clean_end_by_ctrl_c
}

"case_$case_name"
echo "passed: $case_name"
