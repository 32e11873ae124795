# The two commands that matter: `make run` and `make test`.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
WERROR ?= OFF

.PHONY: all build run test bench asan soak clean bootstrap

all: build

bootstrap:
	@scripts/bootstrap

# A build folder that another generator made is configured afresh (the presets use Ninja).
stale = grep -qs '^CMAKE_GENERATOR:INTERNAL=Ninja$$' $(1)/CMakeCache.txt || rm -rf $(1)/CMakeCache.txt $(1)/CMakeFiles

build: bootstrap
	@$(call stale,build)
	@[ -f build/CMakeCache.txt ] || cmake --preset default -DZEDU_WERROR=$(WERROR) >/dev/null
	@cmake --build build -j $(JOBS)

run: build
	@scripts/run-game build/zedu

test: build
	@ctest --preset default

# The bot through the campaign under every service fault, then 200 kill -9 trials.
soak: build
	@scripts/soak

bench: build
	@build/zedu_bench

asan: bootstrap
	@$(call stale,build-asan)
	@cmake --preset asan -DZEDU_WERROR=$(WERROR) >/dev/null
	@cmake --build build-asan -j $(JOBS)
	@ctest --preset asan

clean:
	@rm -rf build build-debug build-asan
