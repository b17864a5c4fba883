# The entry points: `make demo`, `make check`, `make fuzz`, `make bench` and `make coverage`; JOBS=N sets the build jobs.
JOBS        := $(shell nproc)
BUILD_CHECK := build/check
BUILD_PLAIN := build/plain
BUILD_DEMO  := build/release
BUILD_BENCH := build/bench

.PHONY: demo check bench deps fuzz coverage mutants

deps:
	bash scripts/install-deps

# Every test runs twice: with the sanitizers, and built plainly (scripts/check).
check: deps
	JOBS=$(JOBS) bash scripts/check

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

# A map of what no test reaches (build/coverage/unreached.txt); not part of
# `check`, and nothing reads a percentage from it.
coverage: deps
	JOBS=$(JOBS) bash scripts/coverage

# A map of the slips the tests let through (build/mutants/survivors.txt); not
# part of `check`, nothing reads a percentage from it. FILES= the sources to
# mutate (default: the basic components 6-12 and 19, hours of work).
MUTANT_FILES := src/stahl_ec3/komponenten/weld.cpp src/stahl_ec3/komponenten/plate.cpp \
	src/stahl_ec3/komponenten/bolts_tension.cpp src/stahl_ec3/komponenten/bolts_shear.cpp \
	src/stahl_ec3/komponenten/plate_bearing.cpp src/stahl_ec3/komponenten/beam_web_tension.cpp \
	src/stahl_ec3/komponenten/beam_flange_compression.cpp src/stahl_ec3/komponenten/flange_cleat.cpp
FILES ?= $(MUTANT_FILES)
mutants: deps
	JOBS=$(if $(filter command line environment,$(origin JOBS)),$(JOBS),4) python3 scripts/mutants $(FILES)
