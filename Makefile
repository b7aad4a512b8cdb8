# Two commands do all the set-up on a fresh Debian/Ubuntu machine:
#   make run    installs what is missing, builds, starts the design tool
#   make test   installs what is missing, builds, runs every test (offscreen)
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test bench pictures contact-sheet screenshots fonts clean

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/run-design-tool.sh $(BUILD)

screenshots: build
	@QT_QPA_PLATFORM=offscreen $(BUILD)/calculator/antenna_calculator_screenshots $(BUILD)/screenshots
	@QT_QPA_PLATFORM=offscreen $(BUILD)/design_tool/antenna_design_tool_screenshots $(BUILD)/screenshots

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Benchmarks, in their own build-bench at the shipped RelWithDebInfo: first
# frame and peak memory of both programs against a bare window, per-call costs,
# antenna_calc throughput; one Markdown table on standard output.
BENCH_BUILD ?= build-bench
BENCH_RUNS ?= 15
bench:
	@scripts/install-deps.sh bench
	@cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DANTENNA_BENCH=ON >/dev/null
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

# The core, the button logic, antenna_calc and their tests cross-built for
# 64-bit Windows with MinGW-w64 and run under wine (in a throwaway wine prefix
# inside the build directory, made on first use).
WINDOWS_BUILD ?= build-windows
.PHONY: test-windows
test-windows:
	@scripts/install-deps.sh windows
	@cmake -S . -B $(WINDOWS_BUILD) -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
	  -DANTENNA_WITH_QT=OFF >/dev/null
	@cmake --build $(WINDOWS_BUILD) -j $(JOBS)
	@cd $(WINDOWS_BUILD) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD)
