# shellcheck shell=bash
# Sourced by the scripts that start the program on a virtual display as a new user would.

# A home in $1/home and a private runtime folder in $1/run, so that the single-copy lock of a copy running
# elsewhere on the machine is not this user's. With a second argument, no tip of the day at start-up.
prepare_session() {
    mkdir -p "$1/home/.config" "$1/run"
    chmod 700 "$1/run"
    if [ $# -gt 1 ]; then
        printf '[Options]\nShow%%20Tips%%20at%%20Startup=0\n' > "$1/home/.config/tavrek.conf"
    fi
}

# Runs the in-display script $2 (which sources this file from $SESSION_LIB), with the other arguments, under
# Xvfb with nothing of the caller's environment but PATH and the home and runtime folder of $1; as the user
# $SESSION_USER when set.
run_session() {
    local dir="$1" as=()
    shift
    [ -n "${SESSION_USER:-}" ] && as=(runuser -u "$SESSION_USER" --)
    "${as[@]}" env -i PATH="$PATH" HOME="$dir/home" XDG_RUNTIME_DIR="$dir/run" LANG="${SESSION_LANG:-C.UTF-8}" \
        LC_ALL="${SESSION_LANG:-C.UTF-8}" SESSION_LIB="$(realpath "${BASH_SOURCE[0]}")" \
        xvfb-run -a -s "-screen 0 1280x800x24" "$@"
}

# In the display: starts the program $1 and waits for its main window; sets pid and win.
start_program() {
    "$1" &
    pid=$!
    win="$(timeout 60 xdotool search --sync --onlyvisible --name '^Tavrek Gestion de personnages' | head -n 1)"
    if [ -z "$win" ]; then
        kill "$pid"
        echo "no main window" >&2
        return 1
    fi
    sleep 1
}

# In the display: a click at a place of the main window, then a pause ($3 seconds, else 1).
click_at() {
    xdotool mousemove --window "$win" "$1" "$2" click 1
    sleep "${3:-1}"
}

# In the display: Fichier > Quitter; returns the program's exit status, or fails when it does not end.
quit_program() {
    click_at 30 8 0.5
    xdotool key q
    for _ in $(seq 60); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.5
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill "$pid"
        echo "still running after Quitter" >&2
        return 1
    fi
    wait "$pid"
}
