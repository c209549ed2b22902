#!/usr/bin/env bash
# Runs the real game in a real window, on a display of its own, and plays it with xdotool.
# Usage: window_test.sh BUILD start|faults|installed|room2
set -euo pipefail
build=$1
scratch=$(mktemp -d)
started=()
trap 'kill "${started[@]}" 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch/data XDG_CONFIG_HOME=$scratch/config SDL_AUDIODRIVER=none
unset WAYLAND_DISPLAY DISPLAY

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# Waits up to 20 s for a command to succeed.
eventually() {
    for _ in $(seq 200); do
        "$@" && return
        sleep 0.1
    done
    fail "never came true: $*"
}

start_display() {
    Xvfb -displayfd 3 -screen 0 1200x675x24 -fbdir "$scratch" -nolisten tcp 3>"$scratch/display" 2>/dev/null &
    started+=($!)
    eventually test -s "$scratch/display"
    DISPLAY=:$(<"$scratch/display")
    export DISPLAY
}

picture() { cksum <"$scratch/Xvfb_screen0"; }
differs_from() { [[ $(picture) != "$1" ]]; }

# Waits for the picture to change from the one given, and then to come to rest.
changes_from() {
    eventually differs_from "$1"
    local last=
    while differs_from "$last"; do
        last=$(picture)
        sleep 0.5
    done
}

# Moves there first, because the pointer itself is part of the picture.
click_and_see_a_change() {
    xdotool mousemove "$1" "$2" sleep 0.3
    local before
    before=$(picture)
    xdotool click 1
    changes_from "$before"
}

# Prints where the driver finds a control, after the commands before it.
place_of() {
    printf '%s\n' "wait 5000" "${@:2}" state | "$build/tallowby-drive" | tail -n 1 |
        sed -E 's/.*[."]'"$1"'","frame":[0-9]+,"x":([0-9]+),"y":([0-9]+).*/\1 \2/'
}

start_game() {
    "${1:-$build/tallowby}" --windowed &
    game=$!
    started=("$game" "${started[@]}")
    eventually xdotool search --onlyvisible --name Tallowby windowmove 0 0 windowfocus
    # Past the preloader.
    sleep 2
    changes_from "$(picture)"
}

expect_one_line_and_failure() {
    "${@:2}" 2>"$scratch/stderr" && fail "$2 succeeded"
    # The address sanitizer and the window system may add lines of their own.
    [[ $(grep -c '^tallowby' "$scratch/stderr") == 1 ]] && grep -q "$1" "$scratch/stderr" || fail "$(<"$scratch/stderr")"
}

# shellcheck disable=SC2046
case $2 in
start)
    start_display
    start_game
    click_and_see_a_change $(place_of play_btn)
    before=$(picture)
    xdotool key Escape
    changes_from "$before"
    xdotool mousemove $(place_of yes_btn back) click 1
    wait "$game" || fail "the game did not quit cleanly"
    ;;
faults)
    "$build/tallowby" --version | grep -q '[0-9]\.[0-9]' || fail "no version"
    expect_one_line_and_failure display "$build/tallowby"
    start_display
    mkdir -p "$scratch/game/share"
    cp "$build/tallowby" "$scratch/game"
    cp -rL "$build/share/tallowby" "$scratch/game/share"
    truncate -s 1000 "$scratch/game/share/tallowby/shell.pack"
    expect_one_line_and_failure shell.pack "$scratch/game/tallowby" --windowed
    ;;
installed)
    cmake --install "$build" --prefix "$scratch/first" >/dev/null
    mv "$scratch/first" "$scratch/moved"
    grep -rqF -e "$build" -e "$(dirname "$build")/" "$scratch/moved" && fail "the installed game refers to its trees"
    [[ -z $(find "$scratch/moved" -name 'private*') ]] || fail "a private key is installed"
    cd /
    start_display
    start_game "$scratch/moved/bin/tallowby" 2>"$scratch/stderr"
    click_and_see_a_change $(place_of play_btn)
    click_and_see_a_change $(place_of levl17 "tap play_btn")
    # Only a room that has arrived answers a tap in the middle of the scene.
    sleep 2
    click_and_see_a_change 540 300
    grep '^tallowby' "$scratch/stderr" && fail "the installed game complained"
    true
    ;;
room2)
    # Room 2 deals nothing by chance, so the tour's script wins it in any run.
    "$build/tallowby-tour" "$scratch/tour" 2
    start_display
    start_game
    click_and_see_a_change $(place_of play_btn)
    way=("tap play_btn")
    for _ in 1 2 3 4; do
        click_and_see_a_change $(place_of nextlevel "${way[@]}")
        way+=("tap nextlevel" "wait 1000")
    done
    click_and_see_a_change $(place_of levl2 "${way[@]}")
    # Real time is less exact than the driver's, so every wait is given some slack.
    awk '$1 == "wait" { print "sleep", $2 / 1000 + 0.15; next }
         { print "mousemove", $2, $3 }
         $1 == "tap" { print "click 1" } $1 == "down" { print "mousedown 1" } $1 == "up" { print "mouseup 1" }' \
        "$scratch/tour/room02.txt" | xdotool -
    eventually grep -qs gameScore2 "$XDG_DATA_HOME/tallowby/Tallowby.json"
    ;;
*)
    fail "no such test: $2"
    ;;
esac
