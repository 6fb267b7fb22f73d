# Front end to CMake. `make run` builds and starts the clock on the shipped data;
# `make test` builds and runs every test. Both install missing Debian packages first.

BUILD_DIR    ?= build
SANITIZE_DIR ?= build-sanitize
FUZZ_DIR     ?= build-fuzz
JOBS         ?= $(shell nproc)
ZL_WERROR    ?= OFF
FUZZ_SECONDS ?= 60
CMAKE_FLAGS  := -DZL_WERROR=$(ZL_WERROR)

BUILD_PACKAGES := cmake make g++ libfltk1.3-dev libgtest-dev libbenchmark-dev
# The driver tests expect the system font's metrics in DejaVu Sans, the face fontconfig
# gives for "sans" when it is installed.
TEST_PACKAGES  := xvfb openbox xdotool x11-utils imagemagick fonts-dejavu-core
# libclang-rt-dev follows Debian's default clang: its libFuzzer and sanitizer runtimes.
FUZZ_PACKAGES  := clang libclang-rt-dev
BENCH_PACKAGES := time

.PHONY: all deps test-deps build run test test-sanitize fuzz bench screenshots clean

all: build

deps:
	@scripts/install-deps.sh $(BUILD_PACKAGES)

test-deps: deps
	@scripts/install-deps.sh $(TEST_PACKAGES)

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	cd data && ../$(BUILD_DIR)/shell/zonalume $(ARGS)

test: build test-deps
	scripts/with-display.sh ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

test-sanitize: test-deps
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DZL_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  scripts/with-display.sh ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS)

fuzz: deps
	@scripts/install-deps.sh $(FUZZ_PACKAGES)
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZL_FUZZ=ON
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzz_readers
	mkdir -p $(FUZZ_DIR)/corpus
	$(FUZZ_DIR)/fuzz/fuzz_readers -max_total_time=$(FUZZ_SECONDS) -max_len=4096 \
	  $(FUZZ_DIR)/corpus fuzz/seeds

bench: build
	@scripts/install-deps.sh $(BENCH_PACKAGES)
	bench/run.sh $(BUILD_DIR)

screenshots: build test-deps
	scripts/with-display.sh scripts/screenshots.sh $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR)
