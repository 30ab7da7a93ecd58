# make run [PROGRAM=kodfeld2]  -- installs what is missing, builds and starts Quaddig (or Quaddig2)
# make test                    -- the same set-up, then every test, headless, in build/ and in the
#                                 sanitizer build (ASan + UBSan + LeakSanitizer, build-asan/)
# make soak [SOAK_EVENTS=n SOAK_SEED=s]  -- the long random play of both programs (a million events)
# make leaks                   -- start each program in a real window, end it with Escape, under LeakSanitizer
# make bench                   -- the benchmarks (not part of make test)
# make strategy                -- the program's strategy played against every secret
# make package                 -- the Debian package, build/quaddig_<version>_<arch>.deb

PROGRAM ?= kodfeld
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
SANITIZER_DIR := build-asan
SOAK_EVENTS ?= 1000000
SOAK_SEED ?= 20261216

.PHONY: run test build sanitizer-build setup bench strategy soak leaks package clean

setup:
	@scripts/install-dependencies

$(BUILD_DIR)/CMakeCache.txt: | setup
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: setup $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/bin/$(PROGRAM)

$(SANITIZER_DIR)/CMakeCache.txt: | setup
	cmake --preset asan

sanitizer-build: setup $(SANITIZER_DIR)/CMakeCache.txt
	cmake --build --preset asan -j $(JOBS)

test: build sanitizer-build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	ctest --preset asan -j $(JOBS)

soak: build
	QUADDIG_SOAK_EVENTS=$(SOAK_EVENTS) QUADDIG_SOAK_SEED=$(SOAK_SEED) $(BUILD_DIR)/bin/soak_tests

leaks: sanitizer-build
	ctest --preset asan -R 'RealWindowTest.*EscapeAtStartEndsTheProgram' --verbose

bench: build
	scripts/run-benchmarks $(BUILD_DIR)

strategy: build
	$(BUILD_DIR)/bin/quaddig_strategy

package: build
	cmake --build $(BUILD_DIR) --target package

clean:
	rm -rf $(BUILD_DIR)
