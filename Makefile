# Two commands do all the set-up on a fresh Debian/Ubuntu machine:
#   make run    installs what is missing, builds, starts the design tool
#   make test   installs what is missing, builds, runs every test (offscreen)
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps configure build run run-tuner test package test-sanitize fuzz-build fuzz fuzz-short bench pictures contact-sheet screenshots fonts clean

deps:
	@scripts/install-deps.sh

# WERROR=ON (CI) makes every compiler warning an error.
WERROR ?= OFF
configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DANTENNA_WERROR=$(WERROR) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/run-design-tool.sh $(BUILD)

# The tuning workbench; ARGS="coil.s1p" or a design file opens it at start.
run-tuner: build
	@$(BUILD)/qt/antenna_tuner $(ARGS)

screenshots: build
	@QT_QPA_PLATFORM=offscreen $(BUILD)/qt/antenna_calculator_screenshots $(BUILD)/screenshots
	@QT_QPA_PLATFORM=offscreen $(BUILD)/qt/antenna_design_tool_screenshots $(BUILD)/screenshots
	@QT_QPA_PLATFORM=offscreen $(BUILD)/qt/antenna_tuner_screenshots $(BUILD)/screenshots

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The Debian package of both programs, antenna_calc, the user guide, desktop
# entries and icons, in $(BUILD)/packages/.
package: build
	@cd $(BUILD) && cpack -G DEB

# The whole suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer;
# any report fails its test. Leak reports that are the toolkit's, not ours, are
# suppressed in sanitize/lsan.supp. The package test stays out: its .deb would
# ship sanitizer builds, and its first-frame probe, preloaded ahead of the
# sanitizer runtime, is refused by it.
SANITIZE_BUILD ?= build-asan
SANITIZE_FLAGS = -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined
test-sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DANTENNA_PACKAGE_TEST=OFF \
	  -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)" \
	  -DCMAKE_SHARED_LINKER_FLAGS="$(SANITIZE_FLAGS)" >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	@cd $(SANITIZE_BUILD) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/sanitize/lsan.supp:print_suppressions=0 \
	  ctest --output-on-failure -j $(JOBS)

# libFuzzer over the field text conversions, the measurement readers,
# antenna_calc's request lines, the workbench's design files and its window's
# field texts (clang, built apart from the main tree).
# `make fuzz` runs them until stopped, or FUZZ_SECONDS shared between them;
# `make fuzz-short` is the bounded run for CI, 120 s shared (24 s each). New interesting inputs go to
# build-fuzz/corpus*, the committed seeds in fuzz/corpus* are only read.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 0
fuzz-build:
	@scripts/install-deps.sh fuzz
	@cmake -S fuzz -B $(FUZZ_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)

fuzz: fuzz-build
	@fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

fuzz-short: fuzz-build
	@fuzz/run.sh $(FUZZ_BUILD) 120

# Benchmarks, in their own build-bench at the shipped RelWithDebInfo: first
# frame and peak memory of both programs against a bare window, and of the
# Windows calculator under wine against a bare Win32 window (both cross-built
# into $(WINDOWS_BUILD) first, as test-windows builds them), per-call costs,
# antenna_calc throughput; one Markdown table on standard output.
BENCH_BUILD ?= build-bench
BENCH_RUNS ?= 15
bench: windows-configure
	@scripts/install-deps.sh bench
	@cmake --build $(WINDOWS_BUILD) -j $(JOBS) --target antenna_calculator antenna_tuner bare_win32_window
	@cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DANTENNA_BENCH=ON \
	  -DANTENNA_BENCH_WINDOWS_BUILD=$(abspath $(WINDOWS_BUILD)) >/dev/null
	@cmake --build $(BENCH_BUILD) -j $(JOBS) --target bench_report
	@$(BENCH_BUILD)/bench/bench_report --runs $(BENCH_RUNS)

# Re-makes the bundled subset fonts from the captions in the sources.
fonts:
	@scripts/install-deps.sh fonts
	@tools/subset-fonts.sh

# Redraws the reference pictures into resources/pictures (all, or IDS="Image3 Image4").
pictures: configure
	@scripts/install-deps.sh pictures
	@cmake --build $(BUILD) -j $(JOBS) --target picturegen
	@$(BUILD)/tools/picturegen/picturegen --out resources/pictures $(IDS)

# All stored pictures at their own size on one sheet, to look at.
contact-sheet: configure
	@cmake --build $(BUILD) -j $(JOBS) --target picturegen
	@$(BUILD)/tools/picturegen/picturegen --contact-sheet $(BUILD)/contact-sheet.png --from resources/pictures

# The Windows programs and their tests cross-built for 64-bit Windows with
# MinGW-w64 and run under wine (in a throwaway wine prefix inside the build
# directory, made on first use; window tests on their own Xvfb).
# test-windows first has a small native program, in a build tree of its own,
# write the native build's hash of every result group; the Windows core tests
# compare theirs against it, on this machine in this run
# (ANTENNA_NATIVE_RESULT_HASHES).
WINDOWS_BUILD ?= build-windows
WINDOWS_NATIVE_BUILD ?= $(WINDOWS_BUILD)/native
NATIVE_RESULT_HASHES = $(abspath $(WINDOWS_BUILD))/native-result-hashes.txt
.PHONY: windows-configure windows package-windows run-windows run-tuner-windows screenshots-windows test-windows
windows-configure:
	@scripts/install-deps.sh windows
	@cmake -S . -B $(WINDOWS_BUILD) -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
	  -DANTENNA_WITH_QT=OFF >/dev/null

# antenna_design_tool.exe, antenna_calculator.exe and antenna_calc.exe,
# static: copy any of them alone to a Windows machine.
windows: windows-configure
	@cmake --build $(WINDOWS_BUILD) -j $(JOBS) --target antenna_design_tool antenna_calculator antenna_calc
	@echo $(WINDOWS_BUILD)/win32/antenna_design_tool.exe
	@echo $(WINDOWS_BUILD)/win32/antenna_calculator.exe
	@echo $(WINDOWS_BUILD)/cli/antenna_calc.exe

# The Windows zip, $(WINDOWS_BUILD)/packages/antenna-design-tool-<version>-win64.zip:
# one folder with antenna_design_tool.exe, antenna_calculator.exe,
# antenna_calc.exe, the user guide, the bundled fonts' licences and a read-me.
# Unzipped anywhere, the programs run as they are (packaging/windows/).
package-windows: windows-configure
	@cmake --build $(WINDOWS_BUILD) -j $(JOBS) --target package_windows

# The Windows design tool under wine on the current display.
run-windows: windows
	@scripts/run-windows.sh $(WINDOWS_BUILD) $(WINDOWS_BUILD)/win32/antenna_design_tool.exe

# The Windows tuning workbench under wine on the current display.
run-tuner-windows: windows-configure
	@cmake --build $(WINDOWS_BUILD) -j $(JOBS) --target antenna_tuner
	@scripts/run-windows.sh $(WINDOWS_BUILD) $(WINDOWS_BUILD)/win32/antenna_tuner.exe

# A picture of every page of both Windows programs, drawn under wine on a
# private Xvfb, into build-windows/screenshots/ (beside `make screenshots`).
WINE_GUI_RUN = cd $(WINDOWS_BUILD) && $(CURDIR)/cmake/wine-gui-run.sh \
	  "$$(sed -n 's/^ANTENNA_WINE64:FILEPATH=//p' CMakeCache.txt)" $(CURDIR)/$(WINDOWS_BUILD)/wine-prefix-gui
screenshots-windows: windows-configure
	@cmake --build $(WINDOWS_BUILD) -j $(JOBS) --target antenna_calculator_screenshots antenna_design_tool_screenshots antenna_tuner_screenshots
	@$(WINE_GUI_RUN) win32/antenna_calculator_screenshots.exe screenshots
	@$(WINE_GUI_RUN) win32/antenna_design_tool_screenshots.exe screenshots
	@$(WINE_GUI_RUN) win32/antenna_tuner_screenshots.exe screenshots

test-windows: windows-configure
	@cmake -S . -B $(WINDOWS_NATIVE_BUILD) -G Ninja -DANTENNA_WITH_QT=OFF >/dev/null
	@cmake --build $(WINDOWS_NATIVE_BUILD) -j $(JOBS) --target x87_result_hashes
	@$(WINDOWS_NATIVE_BUILD)/tests/core/full_width/x87_result_hashes $(NATIVE_RESULT_HASHES)
	@cmake --build $(WINDOWS_BUILD) -j $(JOBS)
	@cd $(WINDOWS_BUILD) && ANTENNA_NATIVE_RESULT_HASHES=$(NATIVE_RESULT_HASHES) \
	  ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD)
