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

# Under the dialog's keyboard rules every radio button is a tab stop and takes the check with the
# focus, so the focus leaves a group only from its first button backwards or its last forwards:
# "Link stop" and "Specified station" cannot stay selected on the way to "Execute test". The
# operator clicks them, as at a desk.
case_stop_station() {
  open_dialog 120 40
  click_text "Link stop"
  wait_for "(*) Link stop"
  click_text "Specified station"
  wait_for "(*) Specified station"
  # A click on the "1" of the enabled station field puts the caret before it: 5 goes in front,
  # Delete takes the 1 away.
  click_text "[1  ]" 1
  keys 5
  wait_for "[51 ]"
  keys DC
  wait_for "[5  ]"
  # End, then Shift+Home selects it all, and 7 replaces it.
  keys End S-Home 7
  wait_for "[7  ]"
  # Tab passes the disabled group field to "Module 1", already selected, then "Execute test".
  keys Tab Tab Enter
  wait_for "Link stop completed."
  expect_requests "1 7 1"
  keys Enter
  wait_gone "Link stop completed."
  # After the simulated link delay the next tick shows station 7 stopped: black on red.
  wait_for_pattern $'\e\\[30m\e\\[41m +7 '
  expect_clean_end_by_ctrl_c
}

# A forced start by keyboard alone, on all stations: Down twice selects "Force link start", Tab
# leaves it for "Host" (selected already), Up wraps within the targets to "All stations" past the
# disabled number fields, and Tab reaches "Module 1" and then "Execute test".
select_forced_start_on_all_stations() {
  keys Down Down
  wait_for "(*) Force link start"
  keys Tab Up
  wait_for "(*) All stations"
  keys Tab Tab Enter
}

case_forced_start() {
  open_dialog 120 40
  select_forced_start_on_all_stations
  wait_for "<Yes>"
  # Tab moves to No, which Enter answers: the test is abandoned.
  keys Tab Enter
  wait_gone "<No>"
  expect_requests ""
  # The focus is back on "Execute test". The box's captions mark Y and N, underlined, and the
  # letter alone answers.
  keys Enter
  wait_for "<Yes>"
  wait_for_pattern $'<\e\\[4mY'
  keys y
  wait_for "Link start completed."
  expect_requests "0 0 2"
  keys Enter
  wait_gone "Link start completed."
  expect_clean_end_by_ctrl_c
}

# A forced start on the host station takes the mouse: the focus cannot leave "Force link start"
# by keyboard without selecting another operation or target. Alt+letter does nothing on the way,
# since the dialog's captions mark none.
case_forced_start_host() {
  open_dialog 120 40
  click_text "Force link start"
  wait_for "(*) Force link start"
  keys M-e
  click_text "[Execute test]"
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
  select_forced_start_on_all_stations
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

# click_text TEXT [OFFSET]: a click on the first place the screen shows TEXT, OFFSET cells into it.
click_text() {
  local text=$1 offset=${2:-0} line row before
  line=$(screen | grep -nF -- "$text" | head -1)
  [[ -n "$line" ]] || fail "nothing to click: the screen does not show $text"
  row=$((${line%%:*} - 1))
  line=${line#*:}
  # Cells, not bytes: the frame's line-drawing characters take three bytes each.
  before=${line%%"$text"*}
  click $(($(LC_ALL=C.UTF-8 bash -c 'echo ${#1}' _ "$before") + offset)) "$row"
}

case_mouse() {
  open_dialog 120 40
  click_text "Specified station"
  wait_for "(*) Specified station"
  expect_clean_end_by_ctrl_c
}

"case_$case_name"
echo "passed: $case_name"
