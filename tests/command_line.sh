#!/bin/sh
# Usage: command_line.sh PLAYTEST RANDOM_PLAY, from the project's root. Exit statuses, and what goes to which
# stream.
playtest=$1
random_play=$2
program=$playtest
status=0

# check STATUS PATTERN INPUT ARGUMENT...: the program's; the pattern is looked for in both streams together.
check() {
    expected=$1 pattern=$2 input=$3
    shift 3
    output=$(printf '%b' "$input" | "$program" "$@" 2>&1)
    found=$?
    # The address sanitizer remarks on the fibers.
    output=$(printf '%s\n' "$output" | grep -v "WARNING: ASan doesn't fully support")
    if [ "$found" -ne "$expected" ] || ! printf '%s' "$output" | tr '\n' ' ' | grep -q -e "$pattern"; then
        printf '%s %s: expected status %s and /%s/, found status %s and:\n%s\n' \
            "$(basename "$program")" "$*" "$expected" "$pattern" "$found" "$output"
        status=1
    fi
}

check 0 '^Map_Tutorial1 .* Map_L1_1 .* MP1_2 PvP_1vs1_sym Map_AI_test$' '' list
check 0 'Exit status.*playtest names KIND.*ask-retreat SQUAD' '' --help
check 0 '^templates statuses buttons .*order-errors$' '' names
check 0 '^NOT_STARTED IN_PROGRESS FAILED ACCOMPLISHED$' '' names statuses
check 0 ' ATTACK .* RADAR .* REINFORCEMENT+TEMPLATE ' '' names buttons
check 2 "unknown kind of words 'colours'; expected one of templates, statuses" '' names colours
check 2 '' ''
check 2 '' '' run
check 2 '' '' run --no-such-flag -
check 0 '^Round 0, player 0 .*INTRO_FLAVOR1.*: ACCOMPLISHED .*The end: victory$' '' run scenarios/Map_L1_1/win.play
check 0 '^0.00 callback onGameStart 0.00 addOrder 1 12 19 -1 1 MOVE$' 'map Map_AI_test\nstart' run --trace -
check 1 '-:3: expected game victory, found running' 'map MP1_2\nstart\nexpect game victory' run -
check 2 '-:3: this map cannot be saved' 'map Map_Tutorial1\nstart\nresume' run -
check 2 'scenarios:1: cannot read' '' run scenarios
check 2 'missing.play:1: cannot open.*-:2: expected.*winner 0' 'map MP1_2\nexpect input blocked' \
    run missing.play - scenarios/MP1_2/win.play
# A map's name may stand anywhere, after the scenarios to judge too, and each of them must be of it.
program=$random_play
win=scenarios/Map_L1_1/win.play
check 0 "^$win: kept the rules\$" '' --judge $win Map_L1_1
check 0 "^$win: kept the rules\$" '' Map_L1_1 --judge $win
check 2 "^$win: a scenario of Map_L1_1, not of Map_X2_3\$" '' --judge $win Map_X2_3
check 2 "^$win: a scenario of Map_L1_1, not of Map_X2_3\$" '' Map_X2_3 --judge $win
check 2 "unknown map 'Map_L9_1'; did you mean 'Map_L1_1'?" '' Map_L9_1 --games 1
nomap=$(mktemp)
printf 'seed 1\n' >"$nomap"
check 2 "^$nomap: the scenario plays no map\$" '' --judge "$nomap"
rm -f "$nomap"
exit $status
