# The two commands a player or developer needs: `make run` and `make test`.
JOBS ?= $(shell nproc)
RELEASE_DIR := build/release
TEST_DIR := build/test
BENCH_DIR := build/bench

.PHONY: run test fuzz soak kill bench deps build format clean

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(RELEASE_DIR) -j $(JOBS)

run: build
	./$(RELEASE_DIR)/app/ferryport $(ARGS)

test: deps
	cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
	  -DFERRYPORT_SANITIZE=ON -DFERRYPORT_TESTS=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	ctest --test-dir $(TEST_DIR) --output-on-failure -j $(JOBS)
	bash scripts/fuzz.sh 3 $(JOBS)

# Longer fuzzing: FUZZ_SECONDS per target (default ten minutes each).
FUZZ_SECONDS ?= 600
fuzz: deps
	bash scripts/fuzz.sh $(FUZZ_SECONDS) $(JOBS)

# The scripted player's soak for SOAK_MINUTES of game time (default 30) under the sanitizers.
SOAK_MINUTES ?= 30
soak: deps
	JOBS=$(JOBS) bash scripts/soak.sh $(SOAK_MINUTES)

# The game killed at KILLS random moments (default 100), its database checked after each.
KILLS ?= 100
kill: deps
	JOBS=$(JOBS) bash scripts/kill.sh $(KILLS)

bench: deps
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DFERRYPORT_BENCH=ON
	cmake --build $(BENCH_DIR) -j $(JOBS)
	@for b in $(BENCH_DIR)/bench/bench_*; do echo "== $$b"; $$b; done

format:
	find app engine framework gameplay tests bench -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
