# shellcheck shell=bash
# Sourced by measure-startup and measure-idle: a private virtual display and
# a throw-away home for the programs they measure, both removed on exit.
#   start_session  sets DISPLAY, HOME and the XDG_* folders, exports them
#   fail MESSAGE   prints MESSAGE and exits with status 2

fail()
{
    echo "$(basename "$0"): $*" >&2
    exit 2
}

need_tool()
{
    command -v "$1" >/dev/null 2>&1 || fail "$1 not found (bash scripts/deps installs it)"
}

# An executable given on the command line, as an absolute path.
# Usage: program_path PATH WHAT CMAKE_TARGET
program_path()
{
    local path=$1 what=$2 target=$3
    [ -e "$path" ] || fail "$what not found: $path (build it: cmake --build build --target $target)"
    if ! [ -f "$path" ] || ! [ -x "$path" ]; then
        fail "$what is not an executable file: $path"
    fi
    realpath "$path"
}

session_dir=""
xvfb_pid=""

stop_session()
{
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    [ -n "$session_dir" ] && rm -rf "$session_dir"
}

start_session()
{
    need_tool Xvfb
    need_tool python3
    session_dir=$(mktemp -d "${TMPDIR:-/tmp}/veltiro-measure.XXXXXX")
    trap stop_session EXIT
    trap 'exit 130' INT TERM

    # A fresh home: nothing the programs read or write reaches the real user's files.
    mkdir -p "$session_dir"/{home,config,data,cache,state,runtime}
    chmod 700 "$session_dir/runtime"
    export HOME=$session_dir/home
    export XDG_CONFIG_HOME=$session_dir/config
    export XDG_DATA_HOME=$session_dir/data
    export XDG_CACHE_HOME=$session_dir/cache
    export XDG_STATE_HOME=$session_dir/state
    export XDG_RUNTIME_DIR=$session_dir/runtime
    export QT_QPA_PLATFORM=xcb
    unset SESSION_MANAGER

    # Xvfb picks a free display number itself and writes it to fd 3.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp \
        3>"$session_dir/display" >"$session_dir/xvfb.log" 2>&1 &
    xvfb_pid=$!
    local tries=0
    until [ -s "$session_dir/display" ]; do
        tries=$((tries + 1))
        if [ "$tries" -gt 100 ] || ! kill -0 "$xvfb_pid" 2>/dev/null; then
            cat "$session_dir/xvfb.log" >&2
            fail "Xvfb did not start"
        fi
        sleep 0.1
    done
    DISPLAY=":$(head -n1 "$session_dir/display")"
    export DISPLAY
}

# The median of the numbers on standard input, one a line; "n/a" if none.
median()
{
    sort -g | awk '{ v[NR] = $1 }
        END {
            if (NR == 0) { print "n/a"; exit }
            m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            s = sprintf("%.3f", m)
            sub(/\.000$/, "", s)
            print s
        }'
}

# The smallest of the numbers on standard input, one a line; "n/a" if none.
minimum()
{
    sort -g | awk 'NR == 1 { s = sprintf("%.3f", $1); sub(/\.000$/, "", s); print s; found = 1 }
        END { if (!found) print "n/a" }'
}

# Value of key in a line of key=value words.
field()
{
    local key=$1 line=$2 word
    for word in $line; do
        [ "${word%%=*}" = "$key" ] && { echo "${word#*=}"; return; }
    done
    echo "n/a"
}
