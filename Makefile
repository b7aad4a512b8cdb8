# Two commands do all the set-up on a fresh Debian/Ubuntu machine:
#   make run    installs what is missing, builds, starts the design tool
#   make test   installs what is missing, builds, runs every test (offscreen)
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test pictures contact-sheet screenshots clean

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/run-design-tool.sh $(BUILD)

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD)
