#!/usr/bin/env bash
# A headless run of nettest-host loads neither Qt nor curses: the display drivers with a toolkit
# are modules it loads only when it shows windows with them. The dynamic loader names every
# library it loads (LD_DEBUG=libs).
#
#   loads_no_toolkit.sh NETTEST_HOST SCRIPT
set -euo pipefail
readonly host=$1 script=$2

loaded=$(LD_DEBUG=libs "$host" --driver headless --view none --script "$script" 2>&1 >/dev/null |
  grep -oE 'calling init: [^ ]+' | sed 's/calling init: //')
[[ -n "$loaded" ]] || { echo "the loader named no library: LD_DEBUG=libs does not work here"; exit 1; }
if grep -E 'libQt|libncurses|platform_(qt|terminal)_driver' <<<"$loaded"; then
  echo "FAILED: a headless run loaded the libraries above"
  exit 1
fi
echo "passed: the headless run loaded $(wc -l <<<"$loaded") libraries, no toolkit among them"
