# Thin wrapper over CMake. `make` builds the program, `make run` builds it
# and starts it, `make test` builds everything (tests, benchmark, fuzzer)
# and runs every test. Each target first installs the Debian packages it
# needs (or prints the command to install them).
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all build run test bench fuzz deps test-deps package-deps configure install package clean

PREFIX ?= /usr/local

# What the program needs built: itself and its documents (the compressed
# manual page).
PROGRAM_TARGETS = antenna-calc documents

all: build

deps:
	@bash scripts/install-deps.sh program

test-deps:
	@bash scripts/install-deps.sh test

package-deps:
	@bash scripts/install-deps.sh package

$(BUILD_DIR)/CMakeCache.txt:
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

# Configures again, so that the test tools just installed are found.
configure: test-deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: deps $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS) --target $(PROGRAM_TARGETS)

run: build
	./$(BUILD_DIR)/antenna-calc

test: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# Measures the program against the two floor programs (C++ and plain C) in
# a pseudo-terminal and prints the table and the verdict (a benchmark:
# nothing fails on it). `make bench ROUNDS=15` for steadier medians (7 at
# least).
ROUNDS ?= 7
bench: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target antenna-calc menu_bench answer_bench model_bench floor-model-c
	./$(BUILD_DIR)/bench/menu_bench ./$(BUILD_DIR)/antenna-calc ./$(BUILD_DIR)/bench/floor-menus \
		./$(BUILD_DIR)/bench/floor-menus-c $(ROUNDS)
	./$(BUILD_DIR)/bench/answer_bench ./$(BUILD_DIR)/antenna-calc ./$(BUILD_DIR)/bench/floor-answer-c
	@if command -v nec2c >/dev/null; then \
		./$(BUILD_DIR)/bench/model_bench ./$(BUILD_DIR)/antenna-calc "$$(command -v nec2c)" \
			./$(BUILD_DIR)/bench/floor-model-c; \
	else echo "model bench skipped: nec2c is not installed (make test installs it)"; fi

# Runs the key-stream fuzzer (built with clang in $(BUILD_DIR)/fuzz) for
# FUZZ_SECONDS, unseeded; what it finds lands in $(BUILD_DIR)/fuzz/findings.
FUZZ_SECONDS ?= 600
fuzz: test-deps
	bash tests/fuzz/run_fuzz.sh $(BUILD_DIR)/fuzz $(FUZZ_SECONDS)

# Installs under PREFIX; DESTDIR (from the environment or the command line)
# stages the files elsewhere, as packagers expect.
install: build
	DESTDIR=$(DESTDIR) cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# A Debian package of the program in $(BUILD_DIR): built apart, in
# $(BUILD_DIR)/package, with Debian's build flags (see the script).
package: package-deps
	JOBS=$(JOBS) bash scripts/build-package.sh $(BUILD_DIR)/package $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR)
