# Sourced by the compare scripts: lays out the base commit $base_ref in
# $work/base with this tree's probe tool (which holds the random runs), the
# test kit and their build rules, and builds both trees' probes in Release
# ($work/build-base and build-release).

mkdir -p "$work"
rm -rf "$work/base"
mkdir -p "$work/base"
git archive "$base_ref" | tar -x -C "$work/base"
# The base keeps its engine but gets this tree's probe with the test kit and
# build rules it needs.
rm -rf "$work/base/tests/probe" "$work/base/tests/support"
cp -r tests/probe tests/support tests/CMakeLists.txt "$work/base/tests/"

# Builds quietly; when the build fails, shows what CMake and the compiler said
# (without the progress lines) and stops.
build() {
    local log="$work/build.log"
    if ! { cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUENDRAL_SANITIZE=OFF \
               -DQUENDRAL_WERROR=OFF &&
           cmake --build "$2" -j4 --target quendral-probe quendral-probe-full; } >"$log" 2>&1; then
        echo "building $1 in $2 failed:" >&2
        grep -v '^\[[0-9]*/[0-9]*\] ' "$log" >&2
        exit 1
    fi
}
build "$work/base" "$work/build-base"
build . build-release
