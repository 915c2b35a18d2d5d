#!/usr/bin/env bash
# The bot plays the game headless from the main menu to the credits and back, and the game's own
# log shows the path it took: each night begun, each customer served to their closing lines, in
# the story's order, the clock pressed at the end of the first two nights, the dark and the
# electric box, the ending, the day it would have stored, and no step left stuck.
set -euo pipefail
game="$1"
seed="$2"
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
status=0
"$game" --autoplay --headless --seed "$seed" > "$log" 2>&1 || status=$?
fail() {
  grep -E "Autoplay: |error|Day [0-9] begins|Reaction with id = (dialog[0-9]+|Clock[A-Za-z]*|EndGame[A-Za-z]*|EndCredit|TurnO[a-zA-Z0-9]*|GiftBomb) " "$log" | tail -40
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
  "Reaction with id = dialog12 invoked!"  # 老周, a burger with lettuce and mustard
  "Reaction with id = dialog8 invoked!"   # 雨衣女人, a hot dog; then the dark
  "Reaction with id = TurnOffLights invoked!"
  "Reaction with id = TurnOnLights1 invoked!"  # the electric box
  "Reaction with id = dialog43 invoked!"  # 赵姐 calls
  "Reaction with id = dialog14 invoked!"  # the boy, a hot dog
  "Reaction with id = dialog18 invoked!"  # 小吴, a burger with everything and a coffee
  "Reaction with id = Clock invoked!"
  "Reaction with id = ClockClicked invoked!"
  "Day 3 begins."
  "Reaction with id = dialog22 invoked!"  # 老周, a burger with cheese and mustard and a coffee
  "Reaction with id = dialog16 invoked!"  # the boy, a hot dog; he runs off
  "Reaction with id = dialog20 invoked!"  # 阿杰, a burger with lettuce and ketchup; he stays
  "Reaction with id = dialog31 invoked!"  # 雨衣女人, a coffee and a hot dog
  "Game over!"
  "Reaction with id = EndGame invoked!"
  "Reaction with id = TurnOnLights2 invoked!"  # the electric box ends the game
  "Reaction with id = EndGameCutscene invoked!"
  "Reaction with id = dialog45 invoked!"  # 赵姐's last call
  "Reaction with id = GiftBomb invoked!"
  "Reaction with id = EndCredit invoked!"
  "Autoplay: the main menu again"
  "Autoplay: done,"
  "Autoplay preferences: currentDay=2"    # the clock stored 1, then 2; the ending keeps it
)
at=0
# One reader of the file, no pipe: a reader that stops at the first match would leave the writer
# of a pipe killed by SIGPIPE, and pipefail would take that for a line never logged.
for line in "${expected[@]}"; do
  found="$(awk -v from="$at" -v want="$line" 'NR > from && index($0, want) { print NR; exit }' "$log")"
  [[ -n "$found" ]] || fail "never logged, or not in order: $line"
  at="$found"
done
grep -E "Autoplay figures" "$log"
