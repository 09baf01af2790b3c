#!/usr/bin/env bash
# scripts/package.sh builds the Debian package into a temporary folder: it holds the program,
# its help, icon, desktop entry, metainfo, manual page, copyright and changelog under /usr,
# owned by root with the usual modes; it depends on the libraries linked and the Qt plugins
# loaded at run time, apt can resolve those dependencies, and lintian finds no error in it.
# Usage: check_deb.sh <source folder> <Release build folder>
set -euo pipefail

root=$1
export ZENTALLY_PACKAGE_BUILD=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

deb=$(bash "$root/scripts/package.sh" "$work/out" 2>"$work/package.log") || { cat "$work/package.log"; fail "package.sh"; }
[ -f "$deb" ] || fail "package.sh printed no package: '$deb'"

# Mode, owner and path of every entry: "-rwxr-xr-x root/root ./usr/bin/zentally".
dpkg-deb -c "$deb" | awk '{print $1, $2, $6}' >"$work/contents"
expect() {
  grep -qxF -e "$1" "$work/contents" || { cat "$work/contents" >&2; fail "no '$1' in the package"; }
}
expect "-rwxr-xr-x root/root ./usr/bin/zentally"
for f in share/zentally/help/index.html share/zentally/help/keys.html \
         share/icons/hicolor/scalable/apps/zentally.svg share/applications/zentally.desktop \
         share/metainfo/org.zentally.zentally.metainfo.xml \
         share/man/man1/zentally.1.gz \
         share/doc/zentally/copyright share/doc/zentally/changelog.Debian.gz; do
  expect "-rw-r--r-- root/root ./usr/$f"
done
grep -v '^[d-]r[w-]xr-xr-x root/root \./\|^-rw-r--r-- root/root \./' "$work/contents" >&2 &&
  fail "entries with other owners or modes"
grep -Ev ' \./(usr/((bin|share)(/.*)?)?)?$' "$work/contents" >&2 && fail "entries outside /usr/bin and /usr/share"

depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 libc6 qt6-qpa-plugins qt6-wayland fonts-liberation2; do
  case ", $depends," in *", $d"[\ ,]*) ;; *) fail "Depends lacks $d: $depends" ;; esac
done
[ "$(dpkg-deb -f "$deb" Package)" = zentally ] || fail "package name"
# apt can resolve every dependency from Debian's archive (simulated: nothing is installed).
apt-get install -s -q "$deb" >"$work/apt" 2>&1 || { cat "$work/apt" >&2; fail "apt cannot install the package"; }
dpkg-deb -f "$deb" Maintainer | grep -q '<.*@.*>' || fail "no maintainer address"

# Warnings are shown; errors fail.
lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian" 2>&1 ||
  { cat "$work/lintian" >&2; fail "lintian found errors"; }
sed 's/^/  lintian: /' "$work/lintian"
echo "Debian package: $(basename "$deb"), contents, dependencies and lintian ok"
