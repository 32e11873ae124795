# The two commands that matter: `make run` and `make test`.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
WERROR ?= OFF

.PHONY: all build run test bench asan clean bootstrap

all: build

bootstrap:
	@scripts/bootstrap

build/CMakeCache.txt: | bootstrap
	@cmake --preset default -DZEDU_WERROR=$(WERROR) >/dev/null

build: bootstrap build/CMakeCache.txt
	@cmake --build build -j $(JOBS)

run: build
	@scripts/run-game build/zedu

test: build
	@ctest --preset default

bench: build
	@build/zedu_bench

asan: bootstrap
	@cmake --preset asan -DZEDU_WERROR=$(WERROR) >/dev/null
	@cmake --build build-asan -j $(JOBS)
	@ctest --preset asan

clean:
	@rm -rf build build-debug build-asan
