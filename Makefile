# The front door. Each target installs what it needs first; CMake does the real work.

MAP ?= Map_L1_1
PRESET ?= release
JOBS ?= $(shell getconf _NPROCESSORS_ONLN)

BUILD = build/$(PRESET)
SOURCES = $(shell find src tests bench -name '*.h' -o -name '*.cpp')
# A map that cannot be won has some other scenario.
SCENARIO = $(firstword $(wildcard scenarios/$(MAP)/win.play scenarios/$(MAP)/*.play))

.PHONY: play build test bench lint format configure clean

play: build
	$(if $(SCENARIO),,$(error There is no map $(MAP); `$(BUILD)/playtest list` names them))
	@$(BUILD)/playtest run $(SCENARIO)

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS) --target playtest

test: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)
	@ctest --preset $(PRESET) -j $(JOBS)

bench: configure
	@cmake --build --preset $(PRESET) -j $(JOBS) --target benchmarks
	@$(BUILD)/bench/benchmarks

lint: configure
	@tools/install-packages lint
	@clang-format --dry-run --Werror $(SOURCES)
	@run-clang-tidy -quiet -j $(JOBS) -p $(BUILD) >$(BUILD)/tidy.log 2>&1 \
		|| { grep -v -e '^clang-tidy' -e 'warnings generated' $(BUILD)/tidy.log; exit 1; }

format:
	@tools/install-packages lint
	@clang-format -i $(SOURCES)

configure:
	@tools/install-packages build
	@test -f $(BUILD)/build.ninja || cmake --preset $(PRESET) --log-level=WARNING

clean:
	rm -rf build
