#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test and check.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

need "${common_packages[@]}" "${sdl_packages[@]}" "${web_packages[@]}" "${test_packages[@]}" \
    "${driving_packages[@]}" clang libclang-rt-dev clang-format clang-tidy shellcheck \
    hunspell hunspell-ru hunspell-en-us

for preset in desktop phone browser phone-web sanitized; do
    echo "== Building $preset"
    build "$preset"
done

echo "== Testing"
run_tests() { ctest --output-on-failure --no-tests=error "$@"; }
run_tests --test-dir build/desktop --parallel "$(nproc)" --label-exclude end_to_end
run_tests --test-dir build/sanitized --parallel "$(nproc)"
run_tests --test-dir build/desktop --parallel 2 --label-regex end_to_end

echo "== Checking format and lint"
code=(platform engine screen tests bench)
find "${code[@]}" \( -name '*.cpp' -o -name '*.h' \) -exec clang-format --dry-run --Werror {} +
# The web back end is compiled by Emscripten alone, and the tests are mostly macros.
find platform engine screen -name '*.cpp' -not -path 'platform/web/*' -print0 |
    xargs -0 -n 1 -P "$(nproc)" clang-tidy --quiet -p build/sanitized 2>/dev/null
shellcheck --external-sources ./*.sh tools/*.sh bench/*.sh assets/*.sh assets/sources/*/*.sh .ci/run
echo "All is well."
