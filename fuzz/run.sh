#!/usr/bin/env bash
# Builds the fuzz targets once (Clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for SECONDS (default 5) over its
# seeds: small files made from a fresh sample data folder and the inputs
# kept in fuzz/corpus/<target>/. A crash, a hang, a runaway allocation, a
# sanitizer finding or a broken property stops that target with a non-zero
# exit and leaves the input in build-fuzz/findings/. Each target ends with
# a summary line: its runs, its seconds and its inputs a second (in a run of
# a few seconds that is mostly the first pass over the kept corpus, where the
# structured target's large files weigh most).
#
#   fuzz/run.sh                      every target, 5 seconds each
#   fuzz/run.sh 600 -j 4             a long session: ten minutes each, four at a time
#   fuzz/run.sh 60 glossary          only the named targets
#   fuzz/run.sh 600 -j 4 --merge     ... and keep what they found: each target's
#                                    corpus is minimised (-merge=1) with the new inputs
#   fuzz/run.sh --coverage [targets] what the kept corpus reaches: the targets built
#                                    with Clang's source-based coverage (in
#                                    build-fuzz-coverage/) run once over their seeds
#                                    and corpus; one line per source file reached,
#                                    "<file> lines NN.N % branches NN.N %"
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds=5
jobs=1
merge=0
coverage=0
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    -j) jobs="$2"; shift 2 ;;
    -j*) jobs="${1#-j}"; shift ;;
    --merge) merge=1; shift ;;
    --coverage) coverage=1; shift ;;
    [0-9]*) seconds="$1"; shift ;;
    *) targets+=("$1"); shift ;;
  esac
done
build="${FENDREL_FUZZ_BUILD:-$root/build-fuzz}"
instrument=()
if [ "$coverage" = 1 ]; then
  # llvm-profdata-14 and llvm-cov-14 come with llvm-14.
  "$root/tools/install-deps.sh" clang libclang-rt-14-dev llvm-14
  build="${FENDREL_FUZZ_COVERAGE_BUILD:-$root/build-fuzz-coverage}"
  instrument=(-DFENDREL_FUZZ_COVERAGE=ON)
fi

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFENDREL_FUZZ=ON \
  -DFENDREL_WERROR=ON "${instrument[@]}" >/dev/null
cmake --build "$build" --parallel "${FENDREL_JOBS:-$(nproc)}" --target fuzz_targets

# The sample data folder comes from the regular build's builder when there is
# one (test.sh has just made it), else from the fuzz build's own.
maker="$root/build/data/make_sample_data"
if [ ! -x "$maker" ]; then
  cmake --build "$build" --parallel "${FENDREL_JOBS:-$(nproc)}" --target make_sample_data
  maker="$build/data/make_sample_data"
fi
# The targets' data folders and scratch files (TMPDIR) lie on a
# memory-backed file system where the machine has one: about half the inputs
# go through a file, and on a disk the writes, not the readers, set the pace.
# FENDREL_FUZZ_TMP names another place (a disk, to compare).
place="${FENDREL_FUZZ_TMP:-}"
if [ -z "$place" ]; then
  place="${TMPDIR:-/tmp}"
  [ -d /dev/shm ] && [ -w /dev/shm ] && [ "$(stat -f -c %T /dev/shm 2>/dev/null)" = tmpfs ] && place=/dev/shm
fi
work="$(mktemp -d -p "$place" fendrel-fuzz.XXXXXX)"
[ -n "${FENDREL_FUZZ_KEEP:-}" ] || trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tmp"
export TMPDIR="$work/tmp"
if [ "$(stat -f -c %T "$work" 2>/dev/null)" = tmpfs ]; then kind="memory-backed"; else kind="on disk"; fi
echo "== scratch folders in $place ($kind)"
"$maker" "$work/sample" >/dev/null 2>&1
s="$work/sample"

# Seeds: small files of the sample data, each after the byte a target reads
# first (its variant; 128 added asks for the file case too). Small, because
# libFuzzer mutates its seeds at their size: large files are the structured
# target's (large_records).
seeds="$work/seeds"
seed() {  # seed <target> <choice byte> <file, or - for standard input> <name>
  mkdir -p "$seeds/$1"
  if [ "$3" != "-" ] && [ ! -e "$3" ]; then return 0; fi
  { printf "\\x$(printf %02x "$2")"; if [ "$3" = "-" ]; then cat; else cat "$3"; fi; } >"$seeds/$1/$4"
}
head_of() { head -n "$2" "$1" 2>/dev/null || true; }
# A record file cut to its first three species.
records() {  # records <code> <lines per record>
  awk -v L="$2" 'NR == 2 { print "3\r"; next } NR <= 2 + 3 * L' "$s/$1.txt"
}
# A character file of three species: the count, then the first bytes of the real one.
characters() { printf '3\0'; head -c 1617 "$s/$1Data.dta" | tail -c +4; }
i=0
for code in bol pol too vei mor cup bir cor clu jel cru puf tru oth gil; do
  case "$code" in bir) L=15 ;; clu) L=18 ;; jel | cru | oth) L=11 ;; *) L=19 ;; esac
  file=$((i % 5 == 0 ? 128 : 0))
  records "$code" "$L" | seed category_load $((2 * i + file)) - "r-$code"
  characters "$code" | seed category_load $((2 * i + 1 + file)) - "c-$code"
  records "$code" "$L" | seed record_edits "$i" - "$code"
  head_of "$s/$code.txt" 40 | seed description "$i" - "$code"
  mkdir -p "$seeds/range_text"
  grep -a '^NOTES' "$s/$code.txt" | head -n 5 >"$seeds/range_text/$code" || true
  head_of "$s/${code}_Genera.txt" 30 | seed taxon_lists $((i % 2 == 0 ? 128 : 0)) - "g-$code"
  head_of "$s/${code}_Family.txt" 30 | seed taxon_lists $((i % 2 == 0 ? 129 : 1)) - "f-$code"
  i=$((i + 1))
done
characters bol | seed record_edits 15 - characters
# The start-up: choices and journal stages, then user.txt naming the
# category, its record and character files, a match, and for an interrupted
# change the new files (fuzz/targets/startup.cpp gives the layout).
mark=$'\x1e\x1e'
settings_of() { printf ' %s \r\n' "$1"; tail -n +2 "$s/user.txt"; }
startup_seed() {  # startup_seed <choices> <stages> <code> <kind> <lines per record> <name>
  { printf "\\x$(printf %02x "$2")"; settings_of "$4"; printf %s "$mark"; records "$3" "$5"; printf %s "$mark"
    characters "$3"; printf '%s\x50\x05white%s' "$mark" "$mark"
    records "$3" "$5" | sed '2s/.*/2\r/'; printf %s "$mark"; characters "$3"; printf %s "$mark"; settings_of "$4"
  } | seed startup "$1" - "$6"
}
startup_seed 0 0 gil 14 19 plain-gil
startup_seed 2 0 bol 0 19 both-bol
startup_seed 1 0 cru 11 11 original-cru
startup_seed 4 5 pol 1 19 forward-pol
startup_seed 20 26 cor 8 19 backward-cor
startup_seed 12 41 jel 10 11 forward-all-jel
startup_seed 28 22 bir 12 15 backward-all-bir
# The quiz's readers: choices (the category in the quiz's order, 14 the
# gilled one; 16 the name files given; 32 a main photograph), the record
# file and the character file, then for given name files the Latin names,
# English names and Latin-all files (fuzz/targets/quiz_readers.cpp).
quiz_seed() {  # quiz_seed <choices> <code> <lines per record> <name> [own]
  { printf "\\x$(printf %02x "$1")"; records "$2" "$3"; printf %s "$mark"; characters "$2"
    if [ -n "${5:-}" ]; then
      printf %s "$mark"; head_of "$s/$2_Latin_names.txt" 3; printf %s "$mark"
      head_of "$s/$2_English_names.txt" 1 | sed 's/.*/4\r/'; sed -n '2,9p' "$s/$2_English_names.txt" 2>/dev/null
      printf %s "$mark"; head_of "$s/$2_Latin_all.txt" 3
    fi
  } | seed quiz_readers "$1" - "$4"
}
quiz_seed 14 gil 19 gil
quiz_seed 46 gil 19 gil-photo
quiz_seed 0 bol 19 bol
quiz_seed 33 pol 19 pol-photo
quiz_seed 10 jel 11 jel
quiz_seed 12 bir 15 bir
quiz_seed 30 gil 19 gil-own own
quiz_seed 16 bol 19 bol-own own
# Journals: the text, then the files it names in order ("!" for none).
journal_seed() {  # journal_seed <choices> <name> <journal text> <file>...
  local c="$1" n="$2" text="$3"; shift 3
  { printf %s "$text"; for f in "$@"; do printf '%s%s' "$mark" "$f"; done; } | seed journal "$c" - "$n"
}
journal_seed 0 forward $'forward\r\nbol.txt\t.bol.txt.bol.new\t.bol.txt.bol.old\r\nbolData.dta\t.bolData.dta.bol.new\t.bolData.dta.bol.old\r\n' \
  old-records new-records old-records old-characters new-characters old-characters
journal_seed 1 backward $'backward\r\nbol.txt\t.bol.txt.bol.new\t.bol.txt.bol.old\r\nuser.txt\t.user.txt.bol.new\t\r\n' \
  new-records '!' old-records new-settings '!'
journal_seed 1 rename $'forward\r\nbol_Latin_names.txt\t.bol_Latin_names.txt.bol.new\t.bol_Latin_names.txt.bol.old\r\n\tImages_N/Boletus edulis # A.jpg\tImages_N/Boletus regius # A.jpg\r\n' \
  old-names new-names old-names photo
journal_seed 0 removal $'forward\r\ngone.qzc\t\t.gone.qzc.bol.old\r\n' list list
seed user_settings 128 "$s/user.txt" user.txt
seed user_settings 0 "$s/userorig.txt" userorig.txt
head_of "$s/glossary.txt" 40 | seed glossary 128 - glossary.txt
head_of "$s/glossary2.txt" 40 | seed glossary 129 - glossary2.txt
{ ls "$s/GlosItem" 2>/dev/null || true; } | head -n 40 | seed glossary 2 - pictures
for f in "$s"/*.qzc; do head_of "$f" 60 | seed common_list 128 - "$(basename "$f")"; done
head_of "$s/latin_gilled.txt" 60 | seed photo_lists 128 - latin_gilled.txt
head_of "$s/latin_nongilled.txt" 60 | seed photo_lists 1 - latin_nongilled.txt
seed quiz_files 128 "$s/quizuser.txt" quizuser.txt
seed quiz_files 129 "$s/quizsave.txt" quizsave.txt
seed quiz_files 130 "$s/quizuser.txt" scores
head_of "$s/quizlabels.txt" 200 | seed quiz_files 131 - quizlabels.txt
# A whole quizlabels.txt, small: each of its 45 sections cut to two entries.
awk '{
  sub(/\r$/, ""); n = $0 + 0; per = (block == 1 ? 2 : 1); keep = (n < 2 ? n : 2)
  printf "%d\r\n", keep
  for (i = 1; i <= n * per; i++) { if ((getline line) <= 0) exit; if (i <= keep * per) print line }
  if (++section == 15) { section = 0; block++ }
}' "$s/quizlabels.txt" | seed quiz_files 131 - quizlabels-whole.txt
for f in "$root"/updater/lists/*.txt; do seed updater_files 128 "$f" "$(basename "$f")"; done
printf '[Sorvanta.exe]\r\nDefault=/opt/fendrel/Sorvanta\r\n' | seed updater_files 129 - AppPaths.conf
printf 'ELF\0\0SORVANTA_FILE_VERSION=2.4.1.0\0more\r\n2.4.0.2\r\n' | seed updater_files 130 - program
printf ' "/srv/fendrel data", beta\r\n' | seed updater_files 131 - dataloc.txt
printf '  /usr/local/share/Sorvanta/ \r\n' | seed dataloc 128 - dataloc.txt

if [ ${#targets[@]} -eq 0 ]; then
  for f in "$root"/fuzz/targets/*.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi
mkdir -p "$build/findings"
# A sanitizer report's allocation and release stacks are kept to a few
# frames: recording thirty for every allocation took a quarter of the time of
# the targets that build a folder per input. A finding run again by hand
# (fuzz/run.sh names its input) shows the whole stacks.
export ASAN_OPTIONS="${ASAN_OPTIONS:-malloc_context_size=4}"
# Leak checks stop the world through ptrace, which some containers forbid:
# they run in long sessions only, unless FENDREL_FUZZ_LEAKS says otherwise.
leaks="${FENDREL_FUZZ_LEAKS:-$([ "$seconds" -ge 60 ] && echo 1 || echo 0)}"

# The longest input libFuzzer makes: the structured target's inputs are a
# few hundred bytes that it builds megabytes from; the record files' seeds
# are a few kilobytes.
max_len() {
  case "$1" in
    large_records) echo 256 ;;
    category_load | record_edits) echo 8192 ;;
    startup) echo 16384 ;;
    photo_lists) echo 2048 ;;
    *) echo 4096 ;;
  esac
}

run_one() {  # run_one <target>: runs it, says how it went, leaves "ok" or "failed" in $work/<target>/outcome
  local t="$1" dir="$work/$1"
  mkdir -p "$dir/new" "$seeds/$t"
  cp -r "$s" "$dir/data"
  local dirs=("$dir/new" "$seeds/$t")
  [ -d "$root/fuzz/corpus/$t" ] && dirs+=("$root/fuzz/corpus/$t")
  if FENDREL_FUZZ_DATA="$dir/data" "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len="$(max_len "$t")" -detect_leaks="$leaks" -artifact_prefix="$build/findings/$t-" -print_final_stats=1 \
    "${dirs[@]}" 2>"$dir/log"; then
    [ "$merge" = 1 ] && merge_one "$t"
    summary "$t"
    echo ok >"$dir/outcome"
  else
    { tail -n 60 "$dir/log"; echo "fuzz_$t found a fault; the input is in $build/findings/"; } >&2
    echo failed >"$dir/outcome"
  fi
}

# The target's corpus minimised over its seeds, its corpus and what this
# run found; inputs that are seeds themselves are not kept, as every run
# makes its seeds anew. Inputs named finding-* are faults once found: they
# are always kept.
merge_one() {
  local t="$1" dir="$work/$1" corpus="$root/fuzz/corpus/$1"
  mkdir -p "$dir/merged" "$corpus"
  FENDREL_FUZZ_DATA="$dir/data" "$build/fuzz/fuzz_$t" -merge=1 -timeout=10 -rss_limit_mb=2048 \
    -max_len="$(max_len "$t")" -detect_leaks=0 "$dir/merged" "$seeds/$t" "$corpus" "$dir/new" >"$dir/merge.log" 2>&1 ||
    { echo "fuzz_$t: the corpus could not be merged; it is kept as it was" >&2; return 0; }
  for f in "$seeds/$t"/*; do
    [ -e "$f" ] && rm -f "$dir/merged/$(sha1sum <"$f" | cut -d' ' -f1)"
  done
  # Past findings stay whatever the merge thinks of them.
  for f in "$corpus"/finding-*; do
    [ -e "$f" ] && { cp "$f" "$dir/merged/"; rm -f "$dir/merged/$(sha1sum <"$f" | cut -d' ' -f1)"; }
  done
  rm -rf "$corpus"
  mkdir -p "$corpus"
  cp "$dir/merged"/* "$corpus"/ 2>/dev/null || true
}

summary() {  # summary <target>
  local t="$1" dir="$work/$1" runs rate
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/log" | tail -n 1)"
  rate="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$dir/log" | tail -n 1)"
  echo "fuzz_$t: ${runs:-?} runs in $seconds s, ${rate:-?} inputs/s"
}

for t in "${targets[@]}"; do
  if [ ! -x "$build/fuzz/fuzz_$t" ]; then echo "no fuzz target $t" >&2; exit 2; fi
done

if [ "$coverage" = 1 ]; then
  # Each target once over its seeds and kept corpus (-runs=0 runs the inputs
  # it is given and nothing more), every run writing its own profile.
  mkdir -p "$work/profiles"
  for t in "${targets[@]}"; do
    mkdir -p "$work/$t" "$seeds/$t"
    cp -r "$s" "$work/$t/data"
    dirs=("$seeds/$t")
    [ -d "$root/fuzz/corpus/$t" ] && dirs+=("$root/fuzz/corpus/$t")
    LLVM_PROFILE_FILE="$work/profiles/$t-%p.profraw" FENDREL_FUZZ_DATA="$work/$t/data" "$build/fuzz/fuzz_$t" -runs=0 \
      -max_len="$(max_len "$t")" -rss_limit_mb=2048 "${dirs[@]}" >"$work/$t/log" 2>&1 ||
      echo "fuzz_$t stopped on an input of its corpus (see fuzz/run.sh $t)" >&2
  done
  llvm-profdata-14 merge -sparse "$work"/profiles/*.profraw -o "$work/all.profdata"
  # Each target's coverage on its own, then a line (or branch) counts as
  # reached when any target reached it. One report over every target at
  # once would take each function from the first target that names it, and
  # a header's inline function a target never uses is named there with no
  # counts ("mismatched data"): the other targets' counts of it were lost.
  # The program's own files only: not the tests' helpers, the targets or the
  # files generated in the build folder (the sources are named through it,
  # "<build>/../store/...").
  for t in "${targets[@]}"; do
    llvm-cov-14 export -format=lcov -instr-profile="$work/all.profdata" "$build/fuzz/fuzz_$t" \
      -ignore-filename-regex='(^|/)(tests|fuzz)/|^/usr/|/build[^/]*/[^.]' >"$work/$t.lcov" 2>/dev/null
  done
  awk -v root="$root/" '
    /^SF:/ { file = substr($0, 4); sub(/\/[^\/]+\/\.\.\//, "/", file); if (index(file, root) == 1) file = substr(file, length(root) + 1); files[file] = 1 }
    /^DA:/ { split(substr($0, 4), f, ","); k = file SUBSEP f[1]; if (!(k in line)) { line[k] = 0; lines[file]++ }
             if (f[2] > 0 && !line[k]) { line[k] = 1; hit[file]++ } }
    /^BRDA:/ { split(substr($0, 6), f, ","); k = file SUBSEP f[1] SUBSEP f[2] SUBSEP f[3]
               if (!(k in branch)) { branch[k] = 0; branches[file]++ }
               if (f[4] != "-" && f[4] > 0 && !branch[k]) { branch[k] = 1; taken[file]++ } }
    END {
      for (file in files) if (hit[file] > 0)
        printf "%s lines %5.1f %% branches %5.1f %%\n", file, 100 * hit[file] / lines[file],
               (branches[file] > 0 ? 100 * taken[file] / branches[file] : 100)
    }' "$work"/*.lcov | sort
  exit 0
fi
echo "== ${#targets[@]} targets, $seconds s each, $jobs at a time"
running=0
for t in "${targets[@]}"; do
  run_one "$t" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait || true
failed=0
for t in "${targets[@]}"; do
  [ "$(cat "$work/$t/outcome" 2>/dev/null)" = ok ] || failed=1
done
exit "$failed"
