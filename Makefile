# The entry points: `make demo`, `make check`, `make fuzz` and `make bench`; JOBS=N sets the build jobs.
JOBS        := $(shell nproc)
BUILD_CHECK := build/check
BUILD_PLAIN := build/plain
BUILD_DEMO  := build/release
BUILD_BENCH := build/bench

.PHONY: demo check bench deps fuzz

deps:
	bash scripts/install-deps

# Every test runs twice: with the sanitizers, and built plainly, where the
# allocator hands freed blocks back at once and memory keeps what it held,
# so that a test leaning on an address or on leftover bytes fails here too.
check: deps
	cmake -S . -B $(BUILD_CHECK) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTAHL_SANITIZE=ON
	cmake --build $(BUILD_CHECK) -j $(JOBS)
	cd $(BUILD_CHECK) && ctest --output-on-failure -j $(JOBS)
	cmake -S . -B $(BUILD_PLAIN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTAHL_SANITIZE=OFF
	cmake --build $(BUILD_PLAIN) -j $(JOBS)
	cd $(BUILD_PLAIN) && ctest --output-on-failure -j $(JOBS)

demo: deps
	cmake -S . -B $(BUILD_DEMO) -DCMAKE_BUILD_TYPE=Release -DSTAHL_BUILD_TESTS=OFF
	cmake --build $(BUILD_DEMO) -j $(JOBS) --target stahl_ec3 prl2pdf
	bash scripts/demo $(BUILD_DEMO)

# Fuzzes every file reader for FUZZ_SECONDS seconds each (default 60).
fuzz: deps
	JOBS=$(JOBS) bash scripts/fuzz

# Not part of `check`: timings belong to an idle machine, not to the tests.
bench: deps
	cmake -S . -B $(BUILD_BENCH) -DCMAKE_BUILD_TYPE=Release -DSTAHL_BUILD_TESTS=OFF -DSTAHL_BUILD_BENCH=ON
	cmake --build $(BUILD_BENCH) -j $(JOBS) --target stahl_ec3 prl2pdf stahl_bench bench_trivial
	bash scripts/bench $(BUILD_BENCH)
