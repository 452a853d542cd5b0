# The front door. Each target installs what it needs first; CMake does the real work.

MAP ?= Map_L1_1
PRESET ?= release
FUZZ_SECONDS ?= 600
JOBS ?= $(shell getconf _NPROCESSORS_ONLN)

BUILD = build/$(PRESET)
SOURCES = $(shell find src tests bench -name '*.h' -o -name '*.cpp')
# The example's code, as the build has written it from its page.
EXAMPLE_SOURCES = $(shell find $(BUILD)/example -name '*.cpp' 2>/dev/null)
# A map that cannot be won has some other scenario. The example's are made by the build, from its page.
SCENARIO = $(firstword $(foreach folder,scenarios/$(MAP) $(BUILD)/example/scenarios/$(MAP),\
	$(wildcard $(folder)/win.play $(folder)/*.play)))

.PHONY: play build test bench fuzz embedding lint format configure clean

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

# The fuzzer starts from our scenarios, and runs in a map's folder so that their includes are found.
fuzz:
	@tools/install-packages build clang
	@cmake --preset fuzz --log-level=WARNING
	@cmake --build build/fuzz -j $(JOBS) --target scenario_fuzzer
	@mkdir -p build/fuzz/corpus
	@cd scenarios/$(MAP) && $(CURDIR)/build/fuzz/tests/scenario_fuzzer -max_total_time=$(FUZZ_SECONDS) -timeout=20 -print_funcs=0 \
		-artifact_prefix=$(CURDIR)/build/fuzz/ $(CURDIR)/build/fuzz/corpus $(CURDIR)/scenarios

# A project of its own takes the library in, once with each compiler.
embedding:
	@tools/install-packages build clang
	@set -e; for compiler in g++ clang++; do \
		cmake -S tests/embedding -B build/embedding-$$compiler -G Ninja -DCMAKE_CXX_COMPILER=$$compiler --log-level=WARNING; \
		cmake --build build/embedding-$$compiler -j $(JOBS); \
		build/embedding-$$compiler/game; \
	done

lint: configure
	@tools/install-packages lint
	@clang-format --dry-run --Werror $(SOURCES) $(EXAMPLE_SOURCES)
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
