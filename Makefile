# Thin wrapper over CMake. `make` builds, `make run` builds and starts the
# program, `make test` builds and runs every test. Missing Debian packages
# are installed first (or the command to install them is printed).
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all build run test bench fuzz deps install package clean

PREFIX ?= /usr/local

all: build

deps:
	@bash scripts/install-deps.sh

$(BUILD_DIR)/CMakeCache.txt:
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/antenna-calc

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# Measures the program against the floor program in a pseudo-terminal and
# prints the table and the verdict (a benchmark: nothing fails on it).
# `make bench ROUNDS=15` for steadier medians (7 at least).
ROUNDS ?= 7
bench: build
	./$(BUILD_DIR)/bench/menu_bench ./$(BUILD_DIR)/antenna-calc ./$(BUILD_DIR)/bench/floor-menus $(ROUNDS)

# Runs the key-stream fuzzer (built with clang in $(BUILD_DIR)/fuzz) for
# FUZZ_SECONDS, unseeded; what it finds lands in $(BUILD_DIR)/fuzz/findings.
FUZZ_SECONDS ?= 600
fuzz: build
	bash tests/fuzz/run_fuzz.sh $(BUILD_DIR)/fuzz $(FUZZ_SECONDS)

# Installs under PREFIX; DESTDIR (from the environment or the command line)
# stages the files elsewhere, as packagers expect.
install: build
	DESTDIR=$(DESTDIR) cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# A Debian package of the program in $(BUILD_DIR).
package: build
	cd $(BUILD_DIR) && cpack -G DEB

clean:
	rm -rf $(BUILD_DIR)
