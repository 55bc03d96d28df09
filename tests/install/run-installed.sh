#!/usr/bin/env bash
# Installs Tarnwell into a scratch root, from the build folder or by unpacking
# its .deb (no change to the machine), checks that every file is there, makes
# the root read-only and runs the installed program offscreen with a scratch
# HOME: the executable itself for --version, --help and a first start, and the
# session driver placed beside it for lookups, an append, a restart and an
# upgrade of the shipped base. The install folder must come out unchanged.
#   run-installed.sh DRIVER --build BUILD_FOLDER
#   run-installed.sh DRIVER --deb PACKAGE.deb
set -euo pipefail
driver=$1 mode=$2 source=$3

fail() { echo "run-installed: $*" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'chmod -R u+w "$scratch"; rm -rf "$scratch"' EXIT
root=$scratch/root
case $mode in
  --build) DESTDIR=$root cmake --install "$source" --prefix /usr >/dev/null ;;
  --deb) dpkg-deb -x "$source" "$root" ;;
  *) fail "unknown source $mode" ;;
esac

bin=$root/usr/bin share=$root/usr/share
for file in bin/tarnwell share/tarnwell/base.tnw share/tarnwell/cfg.tnw \
            share/applications/org.example.Tarnwell.desktop share/metainfo/org.example.Tarnwell.metainfo.xml \
            share/mime/packages/tarnwell.xml \
            share/icons/hicolor/{16x16,24x24,32x32,48x48,64x64,128x128,256x256}/apps/tarnwell.png; do
  [ -f "$root/usr/$file" ] || fail "not installed: /usr/$file"
done

cp "$driver" "$bin/tarnwell-session"
chmod -R a-w "$root"
# Every file's bytes and every entry's name, size and time.
snapshot() { (cd "$root" && find . -printf '%p %s %T@\n' | sort && find . -type f -exec md5sum {} + | sort); }

export QT_QPA_PLATFORM=offscreen HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/run
unset XDG_DATA_HOME XDG_CONFIG_HOME
mkdir -p "$HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"

[[ $("$bin/tarnwell" --version) =~ ^tarnwell\ [0-9]+\.[0-9]+ ]] || fail "--version"
[[ $("$bin/tarnwell" --help) == *--version* ]] || fail "--help"

# One step of the session driver; it must run exactly that step, and pass.
session() {
  local out
  out=$("$bin/tarnwell-session" --gtest_filter="InstalledSession.$1" --gtest_brief=1 2>&1) || { echo "$out"; fail "session $1"; }
  [[ $out == *"[  PASSED  ] 1 test."* ]] || { echo "$out"; fail "session $1 did not run"; }
}
before=$(snapshot)
session FirstStart
session SecondStart
[ "$(snapshot)" = "$before" ] || fail "the program wrote into its install folder"

# A newer package ships a longer base.
chmod u+w "$share/tarnwell" "$share/tarnwell/base.tnw"
printf '\r\n[tw_upgrade_check]\r\nShipped by the next version.\r\n' >>"$share/tarnwell/base.tnw"
chmod a-w "$share/tarnwell" "$share/tarnwell/base.tnw"
before=$(snapshot)
session AfterUpgrade
session AfterUpgrade
[ "$(snapshot)" = "$before" ] || fail "the program wrote into its install folder"

# The executable itself comes up for a new user and makes the user's base.
export HOME=$scratch/newcomer
mkdir -p "$HOME"
"$bin/tarnwell" 2>"$scratch/first-start.log" &
pid=$!
for _ in $(seq 100); do
  [ -s "$HOME/.local/share/tarnwell/base.tnw" ] && break
  sleep 0.2
done
sleep 1
kill -0 "$pid" 2>/dev/null || { cat "$scratch/first-start.log"; fail "the program did not stay up"; }
kill "$pid"
wait "$pid" 2>/dev/null || true
cmp -s "$HOME/.local/share/tarnwell/base.tnw" "$share/tarnwell/base.tnw" || fail "no user base on the first start"
[ "$(snapshot)" = "$before" ] || fail "the program wrote into its install folder"
echo "run-installed: the installed program works from a read-only install"
