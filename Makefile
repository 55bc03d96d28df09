# make run    — install what is missing, build, start Tarnwell
# make test   — install, build, run every test offscreen
# make bench  — benchmarks; figures also in build/bench.json
# make fuzz   — every fuzzer for FUZZ_SECONDS seconds
# make format — applies .clang-format to every source; format-check only tells
BUILD        ?= build
ASAN_BUILD   ?= build-asan
FUZZ_BUILD   ?= build-fuzz
FUZZ_SECONDS ?= 60
JOBS         ?= $(shell nproc)
CMAKE_FLAGS  ?=

.PHONY: deps build run test test-asan bench fuzz base format format-check update-references clean

deps:
	@./tools/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@cp resources/base.tnw $(BUILD)/bin/base.tnw
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display to show the window on: start it under Xvfb with 'xvfb-run -a make run'."; exit 1; fi
	@cd $(BUILD)/bin && ./tarnwell

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

test-asan:
	@$(MAKE) --no-print-directory test BUILD=$(ASAN_BUILD) \
	  CMAKE_FLAGS="-DTARNWELL_SANITIZE=ON -DTARNWELL_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug"

bench: build
	@cd $(BUILD) && ./bench/tarnwell_bench --benchmark_out=bench.json --benchmark_out_format=json

fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DTARNWELL_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@tools/fuzz/run-fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-check:
	@git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

# Rewrites the highlighting tests' reference files after a deliberate change.
update-references: build
	@TARNWELL_UPDATE_REFERENCES=1 $(BUILD)/tests/highlighting/highlighting_tests

# Regenerates resources/base.tnw from resources/base-src/.
base: build
	@$(BUILD)/tools/basegen/make_base resources/base-src resources/base.tnw

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
