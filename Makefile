# Front end to CMake. `make run` builds and starts the clock on the shipped data;
# `make test` builds and runs every test. Both install missing Debian packages first.

BUILD_DIR    ?= build
SANITIZE_DIR ?= build-sanitize
FUZZ_DIR     ?= build-fuzz
JOBS         ?= $(shell nproc)
ZL_WERROR    ?= OFF
FUZZ_SECONDS ?= 60
# `make fuzz` shares FUZZ_SECONDS between its two targets: the file readers, and the help
# page reader with the toolkit's layout.
FUZZ_READERS_SECONDS = $(shell echo $$(( $(FUZZ_SECONDS) / 2 )))
FUZZ_HELP_SECONDS    = $(shell echo $$(( $(FUZZ_SECONDS) - $(FUZZ_SECONDS) / 2 )))
CMAKE_FLAGS  := -DZL_WERROR=$(ZL_WERROR)
CONFIGURE    := cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

# FLTK 1.4 where the distribution has it, else 1.3, as debian/control's
# "libfltk1.4-dev | libfltk1.3-dev" takes it; one already installed is kept (the two conflict).
FLTK_DEV := $(shell for p in libfltk1.4-dev libfltk1.3-dev; do \
  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'ok installed' && { echo $$p; exit; }; \
  done; apt-cache show libfltk1.4-dev >/dev/null 2>&1 && echo libfltk1.4-dev || echo libfltk1.3-dev)
# What the program needs to build; the tests and benchmarks need the test packages too.
BUILD_PACKAGES := cmake make g++ $(FLTK_DEV)
# FLTK's CMake package names fluid, and CMake stops when it is missing; libfltk1.3-dev only
# recommends it, and a build daemon installs no recommends.
BUILD_PACKAGES += fluid
# The places' zones are read through Abseil's time-zone core.
BUILD_PACKAGES += libabsl-dev
# The FLTK driver draws the changed glyphs of a paint through Xft itself.
BUILD_PACKAGES += libxft-dev
# ... and initialises fontconfig before the toolkit reaches it through Xft; the primary font is
# checked through fontconfig too.
BUILD_PACKAGES += libfontconfig-dev
# rsvg-convert renders the desktop icons from desktop/zonalume*.svg.
BUILD_PACKAGES += librsvg2-bin
# ICU writes the tooltip's date in the user's language (its headers; the library is loaded
# when first needed).
BUILD_PACKAGES += libicu-dev
# The text module lays out text in other scripts through Pango and Xft.
BUILD_PACKAGES += libpango1.0-dev
# xgettext and msgfmt build the catalogues of the program's texts (po/).
BUILD_PACKAGES += gettext
# The window icons' PNG sizes are decoded by libpng when the program is built.
BUILD_PACKAGES += libpng-dev
# The driver tests expect the system font's metrics in DejaVu Sans, the face fontconfig
# gives for "sans" when it is installed; the zone-name tests read tzdata's zones.
TEST_PACKAGES  := libgtest-dev libbenchmark-dev libxtst-dev xvfb openbox xdotool x11-utils \
                  x11-xserver-utils imagemagick fonts-dejavu-core tzdata
# faketime moves the program's clock in the test of a change of the system time.
TEST_PACKAGES  += faketime
# strace records every file the program opens in the test that it writes nothing; the tick's
# damaged area is counted through XDamage.
TEST_PACKAGES  += strace libxdamage-dev
# The tooltip's date is checked in German, French and Japanese against the C library's own
# names for them; the clock runs under Weston's XWayland in the Wayland test.
TEST_PACKAGES  += locales-all weston xwayland
# Text in Japanese, Chinese, Korean, Thai, Hindi and Arabic is drawn in these small fonts (DejaVu
# Sans has Hebrew), and checked against HarfBuzz's own shaping of the same fonts (hb-shape).
TEST_PACKAGES  += fonts-vlgothic fonts-wqy-microhei fonts-tlwg-garuda-ttf fonts-lohit-deva \
                  fonts-kacst-one libharfbuzz-bin
# A "sans" without Latin letters or digits, as Japanese and Chinese desktops often have it.
TEST_PACKAGES  += fonts-droid-fallback
# libclang-rt-dev follows Debian's default clang: its libFuzzer and sanitizer runtimes.
FUZZ_PACKAGES  := clang libclang-rt-dev
# The help target lays pages out on a private X display, in the fonts the tests use.
FUZZ_PACKAGES  += xvfb openbox fonts-dejavu-core
# The side-by-side benchmark: xclock to compare with, XDamage for the paint probe, python3 for
# its table; valgrind counts a tick's instructions (bench/tick_instructions.sh).
BENCH_PACKAGES := time x11-apps libxdamage-dev python3 valgrind
# The installed tree's checks in `make test`.
TEST_PACKAGES  += desktop-file-utils appstream man-db
# `make package`: dpkg-buildpackage and debhelper, lintian, and diffoscope to show where two
# builds differ; the rest of debian/control's Build-Depends are the build and test packages
# (dpkg-buildpackage stops when one is missing), the display tests' included.
PACKAGE_PACKAGES := dpkg-dev debhelper lintian diffoscope-minimal libgtest-dev libxtst-dev libabsl-dev \
                    libxdamage-dev libfaketime tzdata locales-all
PACKAGE_DIR  ?= build-package
# `make check-clean-builds`: mmdebstrap makes the clean chroots; dpkg-dev and debhelper make the
# source package built in them.
CLEAN_BUILD_PACKAGES := mmdebstrap dpkg-dev debhelper
CLEAN_BUILD_SUITES   ?= bookworm trixie unstable
# The checks that change nothing: clang-format for the C++ files, shellcheck for the scripts.
CHECK_PACKAGES := clang-format shellcheck

.PHONY: all deps test-deps configure build run test test-sanitize fuzz bench package screenshots \
        check-format check-shell check-clean-builds clean-build-deps clean

all: build

deps:
	@scripts/install-deps.sh $(BUILD_PACKAGES)

test-deps: deps
	@scripts/install-deps.sh $(TEST_PACKAGES)

# A first configure without the test packages builds the program alone; `make test` turns
# the tests on, and later configures keep what the cache holds.
configure: deps
	$(CONFIGURE) $(if $(wildcard $(BUILD_DIR)/CMakeCache.txt),,-DBUILD_TESTING=OFF)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target zonalume
	cd data && ../$(BUILD_DIR)/shell/zonalume $(ARGS)

# Every display test starts a private X server of its own (tests/CMakeLists.txt,
# zl_display_test): DISPLAY is removed, so a developer's own display never sees a test window.
test: test-deps
	$(CONFIGURE) -DBUILD_TESTING=ON
	cmake --build $(BUILD_DIR) -j $(JOBS)
	env -u DISPLAY ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

test-sanitize: test-deps
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DZL_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  env -u DISPLAY ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS)

fuzz: deps
	@scripts/install-deps.sh $(FUZZ_PACKAGES)
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZL_FUZZ=ON
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzz_readers fuzz_help fuzz_help_layout \
	  zonalume zonalume-help
	mkdir -p $(FUZZ_DIR)/corpus $(FUZZ_DIR)/corpus-help
	$(FUZZ_DIR)/fuzz/fuzz_readers -max_total_time=$(FUZZ_READERS_SECONDS) -max_len=4096 \
	  $(FUZZ_DIR)/corpus fuzz/seeds
	# The help page reader runs under the sanitizers, and a fault of its own fails the run; the
	# toolkit lays each page out in a process of its own, and a page it lays out for ever (more
	# than 3 s) or crashes on is written to $(FUZZ_DIR)/help-endless-* or help-toolkit-* and the
	# run goes on. Those pages are then each the real clock's help file (at most the first 10 of
	# them, to keep the run short): the run fails if one of them stops the clock.
	rm -f $(FUZZ_DIR)/help-endless-* $(FUZZ_DIR)/help-toolkit-*
	env -u DISPLAY ZL_HELP_FINDINGS=$(FUZZ_DIR) scripts/with-display.sh $(FUZZ_DIR)/fuzz/fuzz_help \
	  -max_total_time=$(FUZZ_HELP_SECONDS) -timeout=60 -report_slow_units=60 -max_len=4096 \
	  -artifact_prefix=$(FUZZ_DIR)/help-fault- $(FUZZ_DIR)/corpus-help fuzz/help-seeds
	findings=$$(ls $(FUZZ_DIR)/help-endless-* $(FUZZ_DIR)/help-toolkit-* 2>/dev/null | head -n 10); \
	  if [ -n "$$findings" ]; then \
	    env -u DISPLAY scripts/with-display.sh tests/app/help_pages_test.sh \
	      "$(abspath $(FUZZ_DIR))/shell/zonalume" $$findings; \
	  fi

bench: test-deps
	@scripts/install-deps.sh $(BENCH_PACKAGES)
	$(CONFIGURE) -DBUILD_TESTING=ON
	cmake --build $(BUILD_DIR) -j $(JOBS)
	bench/run.sh $(BUILD_DIR)

# The source package and the .deb, built by dpkg-buildpackage from a copy of the tree (its
# tests run, those on a display; PACKAGE_BUILD_OPTIONS=nodisplaytests leaves those out) and
# checked. A second build, started a little later in another directory, as a build daemon
# builds (from the source package, unpacked), with another umask and without the tests (not
# even built), must give the same .deb files byte for byte.
PACKAGE_BUILD_OPTIONS ?=
package: test-deps
	@scripts/install-deps.sh $(PACKAGE_PACKAGES)
	DEB_BUILD_OPTIONS="$(PACKAGE_BUILD_OPTIONS)" scripts/build-package.sh $(PACKAGE_DIR) & \
	  first=$$!; sleep 2; \
	  (umask 0002 && DEB_BUILD_OPTIONS=nocheck DEB_BUILD_PROFILES=nocheck \
	    scripts/build-package.sh --unpacked $(PACKAGE_DIR)-again -b); \
	  again=$$?; wait $$first && [ $$again -eq 0 ]
	scripts/check-package.sh $(PACKAGE_DIR)
	scripts/check-reproducible.sh $(PACKAGE_DIR) $(PACKAGE_DIR)-again

screenshots: configure test-deps
	cmake --build $(BUILD_DIR) -j $(JOBS) --target zonalume
	scripts/with-display.sh scripts/screenshots.sh $(BUILD_DIR)

# The source package built as a build daemon builds it, with every test and lintian, in a clean
# chroot of each of CLEAN_BUILD_SUITES at once (scripts/check-clean-builds.sh); as root, with
# Debian's mirror reachable. A suite that cannot be had is skipped, saying so.
clean-build-deps:
	@scripts/install-deps.sh $(CLEAN_BUILD_PACKAGES)

check-clean-builds: clean-build-deps
	scripts/check-clean-builds.sh $(CLEAN_BUILD_SUITES)

# Every C++ file as .clang-format says; changes nothing (clang-format -i FILE makes the change).
check-format:
	@scripts/install-deps.sh $(CHECK_PACKAGES)
	scripts/check-format.sh

# Every shell script git tracks through shellcheck (scripts/check-shell.sh); changes nothing.
check-shell:
	@scripts/install-deps.sh $(CHECK_PACKAGES)
	scripts/check-shell.sh

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR) $(PACKAGE_DIR) $(PACKAGE_DIR)-again build-clean
