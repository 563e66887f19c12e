# Shared by ./run, ./check and scripts/bench. Sourced from the project's root.

build_packages=(g++ cmake ninja-build ccache nlohmann-json3-dev libcli11-dev)

# Installs those of the Debian packages that are missing.
need() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]: configures on first use, then builds what is out of date.
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >/dev/null
    if [[ -t 2 ]]; then
        ninja -C "build/$preset" "$@" >&2
    else
        ninja --quiet -C "build/$preset" "$@" >&2
    fi
}
