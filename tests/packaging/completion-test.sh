#!/usr/bin/env bash
# The bash completion of helixwright-cli offers every command the tool lists and, for each
# command, exactly the options its help shows.
#   completion-test.sh COMPLETION_SCRIPT HELIXWRIGHT_CLI
set -euo pipefail
script=$1
cli=$2

# What bash-completion provides, reduced to what the script uses.
_init_completion() {
    words=("${COMP_WORDS[@]}")
    cword=$COMP_CWORD
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD - 1]}
}
_filedir() { COMPREPLY=(FILE); }
complete() { :; }
# shellcheck source=/dev/null
source "$script"

# The completions offered for the words given, one a line, sorted.
offered() {
    COMP_WORDS=("$cli" "$@")
    COMP_CWORD=$#
    COMPREPLY=()
    _helixwright_cli
    printf '%s\n' "${COMPREPLY[@]}" | sort
}

fail() {
    echo "$*"
    exit 1
}

commands=$("$cli" --help | sed -n '/^Commands:/,/^$/p' | awk '/^  [a-z]/ {print $1}' | sort)
[ -n "$commands" ] || fail "no commands in the help"
expected_first=$(printf '%s\n' $commands help --help --version | sort)
[ "$(offered '')" = "$expected_first" ] || fail "commands offered: $(offered '' | tr '\n' ' ')"

for command in $commands; do
    options=$("$cli" help "$command" | sed -n '/^Options:/,$p' | grep -oE '(^|[ ,])--?[a-z0-9][a-z0-9-]*' \
        | tr -d ' ,' | sort -u)
    got=$(offered "$command" -)
    [ "$got" = "$(printf '%s\n' $options | sort)" ] \
        || fail "$command: offered $(echo $got), its help shows $(echo $options)"
done

[ "$(offered help l)" = "list" ] || fail "help does not complete command names"
[ "$(offered inject a.gen ze)" = "zeus" ] || fail "inject does not complete the named genes"
[ "$(offered copy a.gen -o '')" = "FILE" ] || fail "-o does not complete file names"
[ "$(offered egg a.gen --sex f)" = "female" ] || fail "--sex does not complete the sexes"
echo "completion offers every command and option"
