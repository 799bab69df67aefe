# Entry points for people and CI. Each target installs what is missing first.
JOBS ?= $(shell nproc)
DATA ?=
RUN_ARGS ?=

.PHONY: setup run test test-release fuzz-build bench clean

setup:
	@bash tools/setup

build/dev/build.ninja: CMakeLists.txt CMakePresets.json
	cmake --preset dev

build/release/build.ninja: CMakeLists.txt CMakePresets.json
	cmake --preset release

# By default the shipped session scripts play over a fresh data folder (tools/session); with
# RUN_ARGS the program runs with those options instead.
# Only what the session runs: the program (which brings the shipped database); the tests and
# benchmarks are built by the targets that run them.
run: setup build/release/build.ninja
	cmake --build --preset release -j $(JOBS) --target glimmerfall
ifeq ($(strip $(RUN_ARGS)),)
	bash tools/session $(DATA)
else
	./build/release/src/app/glimmerfall --content content --verbose $(if $(DATA),--data $(DATA)) $(RUN_ARGS)
endif

test: setup build/dev/build.ninja
	cmake --build --preset dev -j $(JOBS)
	cd build/dev && ctest --output-on-failure -j $(JOBS)

# The same suite on the optimised build: no test may depend on the build type.
test-release: setup build/release/build.ninja
	cmake --build --preset release -j $(JOBS)
	cd build/release && ctest --output-on-failure -j $(JOBS)

# The libFuzzer targets, built with clang in their own small tree (configured once, nothing else
# of the project is built there); running them is left to people, see tests/fuzz/CMakeLists.txt.
build/fuzz/build.ninja: CMakeLists.txt
	cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DGLIMMER_FUZZ=ON

fuzz-build: setup build/fuzz/build.ninja
	cmake --build build/fuzz -j $(JOBS) --target fuzz_data_parse fuzz_picture_decode

bench: setup build/release/build.ninja
	cmake --build --preset release -j $(JOBS)
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf build
