#!/usr/bin/env bash
# Builds the Debian package from a finished build, checks what it holds and
# what it depends on, unpacks it into a scratch root without privileges and
# starts the unpacked program there on a virtual X server: it must close by
# itself with status 0. Exits 77 (skipped) where the tools are missing.
set -uo pipefail
config=$1
work=$2
for tool in cpack dpkg-deb xvfb-run; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool missing"; exit 77; }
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
expected=(./usr/bin/dorvanto ./usr/share/applications/dorvanto.desktop
          ./usr/share/metainfo/dorvanto.metainfo.xml
          ./usr/share/icons/hicolor/scalable/apps/dorvanto.svg
          ./usr/share/dorvanto/ajudadomino/index.html)
for n in abre embaralha joga1 joga2 joga3 joga4 pega1 pega2 pega3 pega4 passou bip; do
    expected+=("./usr/share/dorvanto/$n.wav")
done
command -v chmcmd >/dev/null && expected+=(./usr/share/dorvanto/ajudadomino.chm)
command -v convert >/dev/null && expected+=(./usr/share/icons/hicolor/48x48/apps/dorvanto.png)
for file in "${expected[@]}"; do
    grep -qx -- "$file" <<<"$contents" || fail "$file is not in the package"
done
# Only the program belongs in bin: data there would hide the installed folder.
extra=$(grep '^\./usr/bin/.' <<<"$contents" | grep -vx './usr/bin/dorvanto')
[ -z "$extra" ] || fail "unexpected files in usr/bin: $extra"

depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libpulse0 libc6; do
    grep -Eq "(^|, )$lib( |,|$)" <<<"$depends" || fail "Depends lacks $lib"
done
grep -q libqt6multimedia <<<"$depends" && fail "Depends still names Qt Multimedia"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section is not games"
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "no maintainer"

root=$work/root
dpkg-deb -x "$deb" "$root"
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

# A fresh home, so the run neither reads nor writes the user's own settings.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$XDG_CONFIG_HOME"
unset QT_QPA_PLATFORM
# Past the splash, so that the table and the options dialog have loaded.
export DORVANTO_QUIT_AFTER_MS=5000
run=("$root/usr/bin/dorvanto")
# Where strace is at hand, it shows that the unpacked program looked in its
# own data folder and not in the build tree.
strace -o /dev/null true 2>/dev/null && run=(strace -f -qq -e trace=access,openat -o "$work/trace" "${run[@]}")
timeout 60 xvfb-run -a "${run[@]}"
code=$?
echo "exit status $code"
[ $code -eq 0 ] || fail "the unpacked program ended with status $code"
if [ -f "$work/trace" ]; then
    grep -q "\"$root/usr/share/dorvanto/" "$work/trace" || fail "it never looked in $root/usr/share/dorvanto"
    ! grep -q "\"$(dirname "$config")/[^/\"]*\.\(wav\|ini\|chm\)\"" "$work/trace" ||
        fail "it used files of the build tree"
fi
exit $status
