# The two commands that matter: `make run` and `make test`.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
WERROR ?= OFF
# No "Entering directory" lines from the makes that the build runs beneath this one.
MAKEFLAGS += --no-print-directory
# The build's own progress lines are kept in a log and shown only when the build fails.
QUIET_BUILD = cmake --build $(1) -j $(JOBS) >$(1)/last-build.log 2>&1 || { cat $(1)/last-build.log; exit 1; }

.PHONY: all build run test bench asan clean bootstrap

all: build

bootstrap:
	@scripts/bootstrap

build/CMakeCache.txt: | bootstrap
	@cmake --preset default -DZEDU_WERROR=$(WERROR) >/dev/null

build: bootstrap build/CMakeCache.txt
	@cmake --build build -j $(JOBS)

run: bootstrap build/CMakeCache.txt
	@$(call QUIET_BUILD,build)
	@scripts/run-game build/zedu

test: bootstrap build/CMakeCache.txt
	@$(call QUIET_BUILD,build)
	@ctest --preset default -j $(JOBS)

bench: build
	@build/zedu_bench

asan: bootstrap
	@cmake --preset asan -DZEDU_WERROR=$(WERROR) >/dev/null
	@$(call QUIET_BUILD,build-asan)
	@ctest --preset asan -j $(JOBS)

clean:
	@rm -rf build build-debug build-asan
