# make run [PROGRAM=kodfeld2]  -- installs what is missing, builds the one program and starts it:
#                                 Quaddig (kodfeld) or Quaddig2 (kodfeld2)
# make test                    -- the same set-up and Open MPI, then every test, headless, in build/ and in the
#                                 sanitizer build (ASan + UBSan + LeakSanitizer, build-asan/), and
#                                 the game file corpus through the fuzz target (build-fuzz/)
# make fuzz [FUZZ_SECONDS=n]   -- fuzzes the readers of the game file and of a game's log with
#                                 libFuzzer (clang, ASan, UBSan) for ten minutes; findings go to
#                                 build-fuzz/findings/
# make soak [SOAK_EVENTS=n SOAK_SEED=s]  -- the long random play of both programs (a million events)
# make leaks                   -- start each program in a real window, end it with Escape, under LeakSanitizer
# make bench                   -- the benchmarks (not part of make test)
# make puzzle-bench            -- the time to make a thousand puzzles of each kind and grade (18 minutes)
# make duel-bench              -- the win rates of 10 000 duels of every pair of strengths (3 minutes)
# make strategy                -- every strategy of both programs played against every secret; draws
#                                 docs/strategies.png
# make optimal                 -- proves the fewest guesses for Quaddig and writes its optimal tree to
#                                 build/quaddig-mean.tree (about a minute and a half on two cores)
# make package                 -- the Debian package, build/quaddig_<version>_<arch>.deb
# make screenshots             -- plays a scripted game in each program on Xvfb and saves docs/*.png
# make translations [NEW_LANGUAGE=de]  -- brings translations/*.ts up to date with the sources
#                                 (lupdate); NEW_LANGUAGE starts the file of one more language
# make clean                   -- removes every folder that this Makefile builds
#
# SETUP=no skips the set-up step (scripts/install-dependencies) for those who install the
# packages themselves, e.g. make run SETUP=no.

PROGRAM ?= kodfeld
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
SANITIZER_DIR := build-asan
FUZZ_DIR := build-fuzz
FUZZ_SECONDS ?= 600
SOAK_EVENTS ?= 1000000
SOAK_SEED ?= 20261216
SETUP ?= yes
# Every folder that the targets below build, for make clean.
BUILT_DIRS := $(BUILD_DIR) $(SANITIZER_DIR) $(FUZZ_DIR)
# Ninja where it is installed (the set-up installs it): it keeps both cores busy across targets.
# Asked when the folder is configured, after the set-up.
GENERATOR = $$(command -v ninja >/dev/null && echo '-G Ninja')
# Line tables, no more: a failing test's backtrace names its files and lines, and the build takes a
# quarter less time than with full debug information.
DEBUG_INFO := -DCMAKE_CXX_FLAGS_RELWITHDEBINFO='-O2 -g1 -DNDEBUG'
# The tests' own sources at -O1: the build takes 8 % less processor time. The programs, and the tests
# that do their heavy work in their own code (OPTIMIZED), keep -O2.
TEST_OPTIONS := -DQUADDIG_TEST_COMPILE_OPTIONS=-O1

.PHONY: run test build setup-tests normal-tests sanitizer-tests sanitizer-build fuzz-build fuzz setup bench puzzle-bench duel-bench strategy optimal soak leaks package screenshots translations clean

setup:
ifneq ($(SETUP),no)
	@scripts/install-dependencies
endif

# The tests need Open MPI besides (the proofs shared among processes); a build configured before it
# was installed is configured again, so that it builds the tool that the tests run under mpirun.
setup-tests: setup
ifneq ($(SETUP),no)
	@scripts/install-dependencies --tests
endif
	@if [ -f $(BUILD_DIR)/CMakeCache.txt ]; then cmake $(BUILD_DIR) >/dev/null; fi

$(BUILD_DIR)/CMakeCache.txt: | setup
	cmake -S . -B $(BUILD_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(DEBUG_INFO) $(TEST_OPTIONS)

# The programs and the tests; the benchmarks and their tools only when asked for (make bench).
build: setup $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: setup $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS) --target $(PROGRAM)
	$(BUILD_DIR)/bin/$(PROGRAM)

$(SANITIZER_DIR)/CMakeCache.txt: | setup
	cmake --preset asan $(GENERATOR)

# PRIORITY goes before the commands that build: make test builds beside tests at the lowest priority.
sanitizer-build: setup $(SANITIZER_DIR)/CMakeCache.txt
	$(PRIORITY) cmake --build --preset asan -j $(JOBS)

# The fuzz target is built by clang, apart from the main build: core and record, and the game and
# its log that a pasted log plays again in.
$(FUZZ_DIR)/CMakeCache.txt: | setup
	cmake -S fuzz -B $(FUZZ_DIR) $(GENERATOR) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo

fuzz-build: setup $(FUZZ_DIR)/CMakeCache.txt
	$(PRIORITY) cmake --build $(FUZZ_DIR) -j $(JOBS)

# Each build's tests run while the next build compiles beside them at the lowest priority (nice):
# it takes the processor time that the tests leave idle as they wait for windows, servers and
# timers, and hardly slows them. Each one's output comes whole when it ends.
BESIDE_TESTS = $(MAKE) --no-print-directory -j 2 --output-sync=target PRIORITY='nice -n 19'
test: setup-tests build
	@$(BESIDE_TESTS) normal-tests sanitizer-build
	@$(BESIDE_TESTS) sanitizer-tests fuzz-build
	cd $(FUZZ_DIR) && ctest --output-on-failure

normal-tests:
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The sanitizer run leaves out the proof tool's long searches (its preset's filter): they take six
# minutes under the sanitizers and run in the normal build; the exact search they drive keeps its own
# tests in both.
sanitizer-tests:
	ctest --preset asan -j $(JOBS)

# New inputs go to build-fuzz/corpus; the seeds in tests/record/corpus stay as they are.
fuzz: fuzz-build
	mkdir -p $(FUZZ_DIR)/corpus $(FUZZ_DIR)/findings
	$(FUZZ_DIR)/game_file_fuzzer -max_total_time=$(FUZZ_SECONDS) -timeout=10 -max_len=8192 \
	    -dict=fuzz/game_file.dict -artifact_prefix=$(FUZZ_DIR)/findings/ $(FUZZ_DIR)/corpus tests/record/corpus

soak: setup $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS) --target soak_tests
	QUADDIG_SOAK_EVENTS=$(SOAK_EVENTS) QUADDIG_SOAK_SEED=$(SOAK_SEED) $(BUILD_DIR)/bin/soak_tests

leaks: sanitizer-build
	ctest --preset asan -R 'RealWindowTest.*EscapeAtStartEndsTheProgram' --verbose

bench: setup $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS) --target quaddig_bench
	scripts/run-benchmarks $(BUILD_DIR)

puzzle-bench: setup $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS) --target quaddig_puzzle_bench
	$(BUILD_DIR)/bin/quaddig_puzzle_bench --benchmark_color=false

duel-bench: setup $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS) --target quaddig_duel_bench
	$(BUILD_DIR)/bin/quaddig_duel_bench --benchmark_color=false

strategy: setup $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS) --target quaddig_strategy
	$(BUILD_DIR)/bin/quaddig_strategy docs/strategies.png

optimal: setup $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS) --target quaddig_optimal
	$(BUILD_DIR)/bin/quaddig_optimal quaddig --threads $(JOBS) --checkpoint $(BUILD_DIR)/quaddig-optimal.checkpoint \
	    --tree $(BUILD_DIR)/quaddig-mean.tree

package: build
	cmake --build $(BUILD_DIR) --target package

screenshots: setup $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS) --target quaddig_screenshots
	$(BUILD_DIR)/bin/quaddig_screenshots docs

# A new language starts as an empty file that lupdate fills with every text to translate.
translations: setup $(BUILD_DIR)/CMakeCache.txt
ifneq ($(NEW_LANGUAGE),)
	@test -e translations/quaddig_$(NEW_LANGUAGE).ts || printf '%s\n' '<?xml version="1.0" encoding="utf-8"?>' \
	    '<!DOCTYPE TS>' '<TS version="2.1" language="$(NEW_LANGUAGE)">' '</TS>' > translations/quaddig_$(NEW_LANGUAGE).ts
	cmake $(BUILD_DIR)
endif
	cmake --build $(BUILD_DIR) --target update_translations

clean:
	rm -rf $(BUILT_DIRS)
