# Debian packages the program's build needs, installed when any is missing. The tests draw with
# the fonts and open Qt's dialogs in Czech, so they need both like the program.
BUILD_PACKAGES="cmake make g++ qt6-base-dev libjpeg62-turbo-dev fonts-liberation qt6-translations-l10n"
# What the tests and the benchmarks add; ./run does without them.
TEST_PACKAGES="libgtest-dev libbenchmark-dev libboost-graph-dev"

ensure_packages() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    export DEBIAN_FRONTEND=noninteractive
    if ! $sudo apt-get install -y --no-install-recommends "${missing[@]}"; then
        $sudo apt-get update
        $sudo apt-get install -y --no-install-recommends "${missing[@]}"
    fi
}

# What the built program needs to open its window on a desktop: the X11 platform plugin is
# only recommended by Qt's GUI library, so an install without recommends lacks it; Qt's own
# dialogs speak Czech through Qt's translations.
RUN_PACKAGES="qt6-qpa-plugins fonts-liberation qt6-translations-l10n"
