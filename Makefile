# The entry points: `make demo`, `make check` and `make fuzz`; JOBS=N sets the build jobs.
JOBS        := $(shell nproc)
BUILD_CHECK := build/check
BUILD_DEMO  := build/release

.PHONY: demo check deps fuzz

deps:
	bash scripts/install-deps

check: deps
	cmake -S . -B $(BUILD_CHECK) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTAHL_SANITIZE=ON
	cmake --build $(BUILD_CHECK) -j $(JOBS)
	cd $(BUILD_CHECK) && ctest --output-on-failure -j $(JOBS)

demo: deps
	cmake -S . -B $(BUILD_DEMO) -DCMAKE_BUILD_TYPE=Release -DSTAHL_BUILD_TESTS=OFF
	cmake --build $(BUILD_DEMO) -j $(JOBS) --target stahl_ec3 prl2pdf
	bash scripts/demo $(BUILD_DEMO)

# Fuzzes every file reader for FUZZ_SECONDS seconds each (default 60).
fuzz: deps
	JOBS=$(JOBS) bash scripts/fuzz
