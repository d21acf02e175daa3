# The two commands of the README: `make run` and `make test`. Each one installs what is missing,
# configures, builds and then runs. Build output goes to stderr so the game's stdout stays clean.
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: all setup run test bench screenshots format clean

all: test

setup:
	@./scripts/setup.sh

run: setup
	@cmake --preset release >&2
	@cmake --build --preset release -j $(JOBS) --target rescue-run >&2
	@./build/release/bin/rescue-run $(ARGS)

test: setup
	@cmake --preset test
	@cmake --build --preset test -j $(JOBS)
	@ctest --preset test -j $(JOBS)
	@cmake --preset tsan
	@cmake --build --preset tsan -j $(JOBS)
	@ctest --preset tsan -j $(JOBS)

bench: setup
	@cmake --preset release >&2
	@cmake --build --preset release -j $(JOBS) >&2
	@for b in build/release/bin/bench_*; do echo "== $$b"; $$b; done

# The screenshots of docs/screenshots/, in a window (under Xvfb where there is no display).
screenshots: setup
	@cmake --preset release >&2
	@cmake --build --preset release -j $(JOBS) --target rescue-run >&2
	@./scripts/screenshots.sh

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	@rm -rf build
