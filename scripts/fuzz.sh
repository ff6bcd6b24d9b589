#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each of them for a while.
#   scripts/fuzz.sh [seconds per target, default 600] [target ...]   (fuzz_xlsx fuzz_xlsx_parts fuzz_text fuzz_project)
#   FUZZ_BUILD_ONLY=1 scripts/fuzz.sh                                builds and makes the seeds only
#   FUZZ_COVERAGE=1 scripts/fuzz.sh                                  source coverage of the corpus found so far
# Targets run side by side, one process each. Findings land in build-fuzz/findings/<target>/; a finding
# that is fixed goes, with its input, to tests/fixtures/fuzz/<target>/, which the ordinary suite replays.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh clang-14 libclang-rt-14-dev llvm-14

seconds=${1:-600}
shift || true
build=build-fuzz

CC=clang-14 CXX=clang++-14 cmake -S fuzz -B "$build" -G Ninja
cmake --build "$build" -j "${FUZZ_BUILD_JOBS:-6}"

python=/usr/bin/python3
[ -x "$python" ] || python=python3
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen

seeds="$build/seeds"
rm -rf "$seeds"
"$build/make_seeds" "$seeds"
"$python" fuzz/make_seeds.py "$seeds"

# The seed folder of each target, and what its inputs may be at most.
declare -A seed_dir=([fuzz_xlsx]=xlsx [fuzz_xlsx_parts]=parts [fuzz_text]=text [fuzz_project]=project)
declare -A max_len=([fuzz_xlsx]=262144 [fuzz_xlsx_parts]=65536 [fuzz_text]=65536 [fuzz_project]=65536)

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=()
    for t in "$build"/fuzz_*; do
        [ -f "$t" ] && [ -x "$t" ] && targets+=("$(basename "$t")")
    done
fi

if [ "${FUZZ_BUILD_ONLY:-0}" = "1" ]; then
    exit 0
fi

if [ "${FUZZ_COVERAGE:-0}" = "1" ]; then
    # The corpus and seeds of each target replayed by a build that records which lines ran.
    coverage="$build/coverage"
    CC=clang-14 CXX=clang++-14 cmake -S fuzz -B "$coverage" -G Ninja -DFUZZ_COVERAGE=ON >/dev/null
    cmake --build "$coverage" -j "${FUZZ_BUILD_JOBS:-6}"
    rm -f "$coverage"/*.profraw
    objects=()
    for t in "${targets[@]}"; do
        inputs=("$build/corpus/$t" "$seeds/${seed_dir[$t]:-xlsx}")
        [ -d "tests/fixtures/fuzz/$t" ] && inputs+=("tests/fixtures/fuzz/$t")
        LLVM_PROFILE_FILE="$coverage/$t.profraw" "$coverage/$t" -runs=0 "${inputs[@]}" >/dev/null 2>&1 || true
        objects+=(-object "$coverage/$t")
    done
    llvm-profdata-14 merge -sparse "$coverage"/*.profraw -o "$coverage/all.profdata"
    llvm-cov-14 report "${objects[@]:1}" -instr-profile="$coverage/all.profdata" \
        src/workbook/*.cpp src/project/projectfile.cpp src/project/textfile.cpp
    exit 0
fi

pids=()
for t in "${targets[@]}"; do
    corpus="$build/corpus/$t"
    findings="$build/findings/$t"
    mkdir -p "$corpus" "$findings"
    dict=()
    [ -f "fuzz/$t.dict" ] && dict=(-dict="fuzz/$t.dict")
    inputs=("$corpus" "$seeds/${seed_dir[$t]:-xlsx}")
    [ -d "tests/fixtures/fuzz/$t" ] && inputs+=("tests/fixtures/fuzz/$t")
    "$build/$t" "${dict[@]}" -max_total_time="$seconds" -max_len="${max_len[$t]:-65536}" \
        -timeout=20 -rss_limit_mb=3072 -malloc_limit_mb=1024 -print_final_stats=1 \
        -artifact_prefix="$findings/" "${inputs[@]}" >"$build/$t.log" 2>&1 &
    pids+=($!)
    echo "$t: running for ${seconds}s, log in $build/$t.log"
done
status=0
for i in "${!pids[@]}"; do
    if ! wait "${pids[$i]}"; then
        echo "${targets[$i]}: found a fault, see $build/${targets[$i]}.log and $build/findings/${targets[$i]}/"
        status=1
    fi
done
for t in "${targets[@]}"; do
    grep -E "^(stat::|#[0-9]+ +DONE)" "$build/$t.log" | sed "s/^/$t: /" || true
done
exit $status
