# The two commands that matter: `make run` and `make test`.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
WERROR ?= OFF
FUZZ_SECONDS ?= 60
# No "Entering directory" lines from the makes that the build runs beneath this one.
MAKEFLAGS += --no-print-directory
# The build's own progress lines are kept in a log and shown only when the build fails.
QUIET_BUILD = cmake --build $(1) -j $(JOBS) >$(1)/last-build.log 2>&1 || { cat $(1)/last-build.log; exit 1; }

.PHONY: all configure build run test bench asan asan-clang fuzz soak clean bootstrap content web web-test

all: build

bootstrap:
	@scripts/bootstrap

# A build folder that another generator made is configured afresh (the presets use Ninja).
stale = grep -qs '^CMAKE_GENERATOR:INTERNAL=Ninja$$' $(1)/CMakeCache.txt || rm -rf $(1)/CMakeCache.txt $(1)/CMakeFiles

configure: bootstrap
	@$(call stale,build)
	@[ -f build/CMakeCache.txt ] || cmake --preset default -DZEDU_WERROR=$(WERROR) >/dev/null

build: configure
	@cmake --build build -j $(JOBS)

run: configure
	@$(call QUIET_BUILD,build)
	@scripts/run-game build/zedu

test: configure
	@$(call QUIET_BUILD,build)
	@ctest --preset default -j $(JOBS)

# Every generated file in content/ (content/GENERATED lists them) rewritten from its sources.
content: configure
	@cmake --build build --target content_tools -j $(JOBS) >build/last-build.log 2>&1 || { cat build/last-build.log; exit 1; }
	@scripts/build-content --build build

# The bot through the campaign under every service fault, then 200 kill -9 trials.
soak: configure
	@$(call QUIET_BUILD,build)
	@scripts/soak

bench: build
	@build/zedu_bench

asan: bootstrap
	@$(call stale,build-asan)
	@cmake --preset asan -DZEDU_WERROR=$(WERROR) >/dev/null
	@$(call QUIET_BUILD,build-asan)
	@ctest --preset asan -j $(JOBS)

# The sanitizer tests again under clang, which also checks float-to-integer casts.
asan-clang: bootstrap
	@cmake --preset asan-clang -DZEDU_WERROR=$(WERROR) >/dev/null
	@$(call QUIET_BUILD,build-asan-clang)
	@ctest --preset asan-clang -j $(JOBS)

# Every fuzz target for FUZZ_SECONDS each (libFuzzer, clang).
fuzz: bootstrap
	@cmake --preset fuzz -DZEDU_WERROR=$(WERROR) >/dev/null
	@cmake --build build-fuzz --target fuzz_targets -j $(JOBS) >build-fuzz/last-build.log 2>&1 || { cat build-fuzz/last-build.log; exit 1; }
	@scripts/fuzz build-fuzz $(FUZZ_SECONDS)

# The game for the browser in build-web/ (index.html, zedu.js, zedu.wasm, zedu.data): the C
# libraries built once per machine from Debian's sources (scripts/web-deps), then the game.
web:
	@scripts/bootstrap web
	@$(call stale,build-web)
	@deps=$$(scripts/web-deps --prefix) || exit 1; \
	grep -qsx "ZEDU_WEB_DEPS:PATH=$$deps" build-web/CMakeCache.txt || { \
	  mkdir -p build-web && NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B build-web -G Ninja \
	    -DCMAKE_BUILD_TYPE=Release -DZEDU_TESTS=OFF -DZEDU_BENCH=OFF -DZEDU_WERROR=$(WERROR) \
	    -DZEDU_WEB_DEPS="$$deps" >build-web/last-configure.log 2>&1 || { cat build-web/last-configure.log; exit 1; }; }
	@NODE_PATH=/usr/share/nodejs $(call QUIET_BUILD,build-web)
	@scripts/web-size build-web

# The page in headless Chromium: home screen, a real touch, the bot, a reload, hide and show.
web-test: web
	@scripts/web-test build-web

clean:
	@rm -rf build build-debug build-asan build-asan-clang build-fuzz build-web
