# make run    — install what is missing, build, start Tarnwell
# make test   — install, build, run every test offscreen
# make bench  — benchmarks; figures also in build/bench.json
# make fuzz   — every fuzzer for FUZZ_SECONDS seconds
# make format — applies .clang-format to every source; format-check only tells
# make install  — into PREFIX (default /usr/local), under DESTDIR when given
# make package  — a .deb in the build folder
# make test-windows — the pure libraries' tests, cross-built for Windows, under Wine
BUILD        ?= build
ASAN_BUILD   ?= build-asan
FUZZ_BUILD   ?= build-fuzz
WIN_BUILD    ?= build-windows
PREFIX       ?= /usr/local
FUZZ_SECONDS ?= 60
JOBS         ?= $(shell nproc)
CMAKE_FLAGS  ?=

.PHONY: deps build run test test-asan test-windows install package bench fuzz base format format-check update-references clean

deps:
	@./tools/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -e $(BUILD)/bin/base.tnw ]; then \
	  echo "$(BUILD)/bin/base.tnw is left from an older 'make run' and would keep the program on that copy."; \
	  echo "Commands you added to it are at its end: note them, delete the file and run again."; exit 1; fi
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display to show the window on: start it under Xvfb with 'xvfb-run -a make run'."; exit 1; fi
	@cd $(BUILD)/bin && ./tarnwell

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

test-asan:
	@$(MAKE) --no-print-directory test BUILD=$(ASAN_BUILD) \
	  CMAKE_FLAGS="-DTARNWELL_SANITIZE=ON -DTARNWELL_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug"

test-windows: deps
	@cmake -S . -B $(WIN_BUILD) -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/MingwW64.cmake -DTARNWELL_CORE_ONLY=ON \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(WIN_BUILD) -j $(JOBS)
	@cd $(WIN_BUILD) && ctest --output-on-failure -j $(JOBS)

install: build
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix $(PREFIX)

package: build
	@cd $(BUILD) && cpack -G DEB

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
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(WIN_BUILD)
