#!/usr/bin/env bash
# Installs the build into a fresh prefix and uses the installed copy as a user would:
# the files of the desktop menu are where the freedesktop standards put them and pass
# their validators, both programs print their version and find their data in
# share/kalidora, and the desktop program, started offscreen from a folder it may not
# write to, keeps its settings in the user's configuration folder and warns about no
# missing runtime folder.
#   install_test.sh BUILD_DIR
set -euo pipefail
build=$1
id=de.kalidora98.Kalidora
work=$(mktemp -d /tmp/kalidora-install-test.XXXXXX)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
fail() { echo "FEHLER: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/kalidora bin/kalidora-cli share/kalidora/dat/help/index.html \
         share/kalidora/dat/psycho/rational/rationa1.ini \
         share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/48x48/apps/$id.png \
         share/icons/hicolor/128x128/apps/$id.png share/icons/hicolor/256x256/apps/$id.png; do
    [ -e "$prefix/$f" ] || fail "$f fehlt in der Installation"
done
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null \
    || appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
grep -q "^Icon=$id\$" "$prefix/share/applications/$id.desktop" || fail "Icon= nennt nicht $id"
grep -q "^Exec=kalidora " "$prefix/share/applications/$id.desktop" || fail "Exec= startet nicht kalidora"

# The user who runs the installed copy: as root an unprivileged one, so that the missing
# write permission is real; otherwise the current user.
home=$work/home
mkdir -p "$home" "$work/readonly"
chmod -R a+rX "$work"
chmod a-w "$work/readonly" "$prefix" "$prefix/bin" "$prefix/share/kalidora"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    chown nobody "$home"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
run() {
    (cd "$work/readonly" && env -i PATH=/usr/bin:/bin HOME="$home" LANG=C.UTF-8 \
        QT_QPA_PLATFORM=offscreen "${as_user[@]}" "$@")
}

cli_version=$(run "$prefix/bin/kalidora-cli" --version)
desktop_version=$(run "$prefix/bin/kalidora" --version)
[[ $cli_version == "KALIDORA 98 Version "* ]] || fail "kalidora-cli --version: $cli_version"
[ "$cli_version" = "$desktop_version" ] || fail "Versionen weichen ab: $cli_version / $desktop_version"

titles=$(run "$prefix/bin/kalidora-cli" test liste | awk -F'\t' '$5 != ""' | wc -l)
[ "$titles" -ge 44 ] || fail "kalidora-cli findet nur $titles Tests in share/kalidora"

# The desktop program starts, writes its settings at once and keeps running until the
# timeout ends it (exit code 124).
status=0
run timeout 8 "$prefix/bin/kalidora" >"$work/out.txt" 2>&1 || status=$?
[ "$status" -eq 124 ] || { cat "$work/out.txt" >&2; fail "kalidora endete mit $status"; }
[ -s "$home/.config/kalidora/KALIDORA.INI" ] || fail "KALIDORA.INI nicht im Einstellungsordner"
[ ! -e "$prefix/bin/KALIDORA.INI" ] && [ ! -e "$prefix/share/kalidora/KALIDORA.INI" ] \
    || fail "KALIDORA.INI in der Installation"
if grep -q "XDG_RUNTIME_DIR" "$work/out.txt"; then
    cat "$work/out.txt" >&2
    fail "Warnung zum Laufzeitordner"
fi
echo "Installation geprüft: $cli_version"
