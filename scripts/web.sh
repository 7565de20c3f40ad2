#!/usr/bin/env bash
# Plays the game in a browser: installs what is missing, builds the browser build and serves
# build/web on 127.0.0.1 (port 8080, or the first argument). Open the printed address.
set -euo pipefail
cd "$(dirname "$0")/.."
port="${1:-8080}"
scripts/web-build.sh >/dev/null
echo "Scope & Claw: http://127.0.0.1:$port/  (bot run: http://127.0.0.1:$port/?autoplay=0:1&seed=1)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web
