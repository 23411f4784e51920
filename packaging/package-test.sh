#!/usr/bin/env bash
# Builds the Debian package from a finished build, checks what it holds and
# what it depends on, has lintian check it, unpacks it into a scratch root
# without privileges and starts the unpacked program there on a virtual X
# server with a bus of its own: it must close by itself with status 0.
# Exits 77 (skipped) where the X server cannot start.
set -uo pipefail
config=$1
work=$2
readme=$(cd "$(dirname "$0")" && pwd)/README.md
for tool in cpack dpkg-deb lintian file xvfb-run dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool missing (scripts/setup installs it)"; exit 1; }
done

fail() {
    echo "FAIL: $*"
    status=1
}
status=0
rm -rf "$work"
mkdir -p "$work"
if ! cpack --config "$config" -G DEB -B "$work" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    exit 1
fi
deb=$(ls "$work"/*.deb)
echo "package: $(basename "$deb")"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
expected=(./usr/games/dorvanto ./usr/share/applications/dorvanto.desktop
          ./usr/share/metainfo/dorvanto.metainfo.xml
          ./usr/share/icons/hicolor/scalable/apps/dorvanto.svg
          ./usr/share/dorvanto/ajudadomino/index.html
          ./usr/share/doc/dorvanto/copyright ./usr/share/doc/dorvanto/changelog.gz
          ./usr/share/man/man6/dorvanto.6.gz ./usr/share/man/pt_BR/man6/dorvanto.6.gz)
for n in abre embaralha joga1 joga2 joga3 joga4 pega1 pega2 pega3 pega4 passou bip; do
    expected+=("./usr/share/dorvanto/$n.wav")
done
command -v chmcmd >/dev/null && expected+=(./usr/share/dorvanto/ajudadomino.chm)
for file in "${expected[@]}"; do
    grep -qx -- "$file" <<<"$contents" || fail "$file is not in the package"
done
# Only the program belongs in games: data there would hide the installed folder.
extra=$(grep -E '^\./usr/(bin|games)/.' <<<"$contents" | grep -vx './usr/games/dorvanto')
[ -z "$extra" ] || fail "unexpected files in usr/bin or usr/games: $extra"

depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libpulse0 libc6; do
    grep -Eq "(^|, )$lib( |,|$)" <<<"$depends" || fail "Depends lacks $lib"
done
grep -q libqt6multimedia <<<"$depends" && fail "Depends still names Qt Multimedia"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section is not games"
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "no maintainer"

# Debian's checker: no error and no warning; every other tag it still reports
# is explained in packaging/README.md.
lintian -i -I --pedantic "$deb" >"$work/lintian.log" 2>&1
cat "$work/lintian.log"
grep -Eq '^[EW]: ' "$work/lintian.log" && fail "lintian reports errors or warnings"
for tag in $(sed -nE 's/^[IPX]: [^ ]+: ([^ ]+).*/\1/p' "$work/lintian.log" | sort -u); do
    grep -q "\`$tag\`" "$readme" || fail "lintian tag $tag is not explained in packaging/README.md"
done

root=$work/root
dpkg-deb -x "$deb" "$root"
# Each fixed-size icon is a PNG of its own size.
for size in 16 32 48 64 128 256; do
    png=$root/usr/share/icons/hicolor/${size}x${size}/apps/dorvanto.png
    file "$png" | grep -q "PNG image data, $size x $size," || fail "no ${size}x${size} PNG icon"
done
if command -v appstreamcli >/dev/null; then
    # The id is the program's plain name; no web domain stands behind it.
    # The whole tree, so that the metadata's launchable meets its menu entry.
    appstreamcli validate-tree --no-net --override=cid-desktopapp-is-not-rdns=info "$root" ||
        fail "metadata does not validate"
else
    python3 -c 'import sys, xml.dom.minidom as m; m.parse(sys.argv[1])' \
        "$root/usr/share/metainfo/dorvanto.metainfo.xml" || fail "metadata is not well-formed"
fi
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$root/usr/share/applications/dorvanto.desktop" ||
        fail "menu entry does not validate"
fi

if ! xvfb-run -a true >/dev/null 2>&1; then
    echo "the X server does not start: the unpacked program is not run"
    [ $status -eq 0 ] && exit 77
    exit $status
fi

# A fresh home, so the run neither reads nor writes the user's own settings.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$XDG_CONFIG_HOME"
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Past the splash, so that the table and the options dialog have loaded.
export DORVANTO_QUIT_AFTER_MS=5000
run=("$root/usr/games/dorvanto")
# Where strace is at hand, it shows that the unpacked program looked in its
# own data folder and not in the build tree.
strace -o /dev/null true 2>/dev/null && run=(strace -f -qq -e trace=access,openat -o "$work/trace" "${run[@]}")
# A private bus: Qt's accessibility bridge would otherwise start a session
# bus of its own that outlives the program (and that strace would wait for).
timeout 60 dbus-run-session -- xvfb-run -a "${run[@]}"
code=$?
echo "exit status $code"
[ $code -eq 0 ] || fail "the unpacked program ended with status $code"
if [ -f "$work/trace" ]; then
    grep -q "\"$root/usr/share/dorvanto/" "$work/trace" || fail "it never looked in $root/usr/share/dorvanto"
    ! grep -q "\"$(dirname "$config")/[^/\"]*\.\(wav\|ini\|chm\)\"" "$work/trace" ||
        fail "it used files of the build tree"
fi
exit $status
