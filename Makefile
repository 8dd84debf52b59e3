# The two commands: `make run` builds and runs the game headless; `make test` builds and runs every test.
.PHONY: run test bootstrap bench format

RUN_ARGS ?=

bootstrap:
	@scripts/bootstrap

run: bootstrap
	cmake --preset release
	cmake --build --preset release --target game_app
	./build/release/app/game_app --data-dir ./build/release/player-data --levels 3 $(RUN_ARGS)

test: bootstrap
	cmake --preset dev
	cmake --build --preset dev
	ctest --preset dev

bench: bootstrap
	cmake --preset release
	cmake --build --preset release
	for b in build/release/bench_*; do $$b; done

format:
	find src tests app bench tools -name '*.h' -o -name '*.cpp' | xargs clang-format -i
