# Shared by scripts/run, scripts/test and the benchmarks: install what is
# missing, then configure and build one CMake preset.
# shellcheck shell=bash

repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

build_packages=(g++ cmake ninja-build pkg-config qt6-base-dev libgl-dev libcurl4-openssl-dev
                libssl-dev zlib1g-dev fonts-dejavu-core fonts-liberation2 fonts-wine ca-certificates)
test_packages=(libgtest-dev libgmock-dev python3 openssl squid dante-server microsocks procps)
fuzz_packages=(clang libclang-rt-14-dev)
bench_packages=(libbenchmark-dev nginx-light curl hyperfine time)
screenshot_packages=(xvfb openbox xdotool imagemagick x11-apps python3 openssl)

# Installs the given Debian packages that are not installed yet.
ensure_packages()
{
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

# Configures (first time) and builds the given preset.
build_preset()
{
    local preset="$1"
    cd "$repo_root"
    if [ ! -f "build/$preset/CMakeCache.txt" ]; then
        cmake --preset "$preset"
    fi
    cmake --build --preset "$preset"
}
