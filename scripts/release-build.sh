# Shared by install.sh and package.sh: a stripped-down Release build of the program alone
# (no tests) for a given installation prefix, in a folder of its own.
# Usage: source release-build.sh; release_build <build folder> <prefix>
release_build() {
  local build=$1 prefix=$2 root
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DZENTALLY_TESTS=OFF -DZENTALLY_FUZZ=OFF -DZENTALLY_BENCH=OFF >"$build.configure.log" 2>&1 ||
    { cat "$build.configure.log" >&2; return 1; }
  ninja -C "$build" -j2 zentally zentally_help zentally_man zentally_deb_changelog
}
