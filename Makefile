# make run [PROGRAM=kodfeld2]  -- installs what is missing, builds and starts Quaddig (or Quaddig2)
# make test                    -- the same set-up, then every test, headless
# make bench                   -- the benchmarks (not part of make test)
# make strategy                -- the program's strategy played against every secret

PROGRAM ?= kodfeld
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build setup bench strategy clean

setup:
	@scripts/install-dependencies

$(BUILD_DIR)/CMakeCache.txt: | setup
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: setup $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/bin/$(PROGRAM)

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	scripts/run-benchmarks $(BUILD_DIR)

strategy: build
	$(BUILD_DIR)/bin/quaddig_strategy

clean:
	rm -rf $(BUILD_DIR)
