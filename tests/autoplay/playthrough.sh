#!/usr/bin/env bash
# The bot plays the game headless from the main menu, and the game's own log shows the path it
# took: each night begun, each customer served to their closing lines, in the story's order, the
# clock pressed at the end of each night, the day it would have stored, and no step left stuck.
set -euo pipefail
game="$1"
seed="$2"
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
status=0
"$game" --autoplay --headless --seed "$seed" > "$log" 2>&1 || status=$?
fail() {
  grep -E "Autoplay: |error|Day [0-9] begins|Reaction with id = (dialog[0-9]+|Clock[A-Za-z]*|EndGame[A-Za-z]*|EndCredit) " "$log" | tail -40
  echo "playthrough: $1"
  exit 1
}
[[ $status -eq 0 ]] || fail "the bot ended with status $status"
grep -q "^error" "$log" && fail "the run logged an error"

# The lines that mark the path, in the order they must come; others may come between them.
expected=(
  "Day 1 begins."
  "Reaction with id = dialog0 invoked!"   # the phone call
  "Reaction with id = dialog32 invoked!"  # the complaint: a cup for a hot dog
  "Reaction with id = dialog4 invoked!"   # 老周, a hot dog
  "Reaction with id = dialog2 invoked!"   # 雨衣女人, a coffee
  "Reaction with id = dialog6 invoked!"   # 小雨, a burger with cheese and ketchup
  "Reaction with id = dialog10 invoked!"  # 小吴, a hot dog and a coffee
  "Reaction with id = Clock invoked!"
  "Reaction with id = ClockClicked invoked!"
  "Day 2 begins."
  "Autoplay: done,"
  "Autoplay preferences: currentDay=1"
)
at=0
# One reader of the file, no pipe: a reader that stops at the first match would leave the writer
# of a pipe killed by SIGPIPE, and pipefail would take that for a line never logged.
for line in "${expected[@]}"; do
  found="$(awk -v after="$at" -v want="$line" 'NR > after && index($0, want) { print NR; exit }' "$log")"
  [[ -n $found ]] || fail "never logged, or not in order: $line"
  at=$found
done
grep -E "Autoplay figures" "$log"
