# Sourced by the window scripts: starts a virtual X display for the game's window.
#   xvfb_session DISPLAY SIZE   e.g. xvfb_session :96 1600x900x24
# Sets DISPLAY for the game, SAVE (an empty save folder, removed at exit) and XVFB (the
# server's pid, stopped at exit); audio is silent and the window driver is X11's.
xvfb_session() {
    SAVE=$(mktemp -d)
    Xvfb "$1" -screen 0 "$2" >/dev/null 2>&1 &
    XVFB=$!
    trap 'kill $XVFB 2>/dev/null; rm -rf "$SAVE"' EXIT
    sleep 1
    export DISPLAY="$1" SDL_AUDIODRIVER=dummy
    unset SDL_VIDEODRIVER
}
