# Quendravox: `make run` builds and starts the game alone, `make test` builds and runs every test.
# Both install the Debian packages they need first.

BUILD      := build
ASAN_BUILD := build-asan
JOBS       ?= $(shell nproc)

GAME_PACKAGES := cmake g++ make pkg-config libsdl2-dev libpng-dev libvorbis-dev libogg-dev libx11-dev libgtest-dev
PACKAGE_PACKAGES := dpkg-dev
TEST_PACKAGES := xvfb xauth xdotool x11-utils imagemagick openbox $(PACKAGE_PACKAGES) lintian appstream man-db
FUZZ_PACKAGES := clang libclang-rt-14-dev
WINDOWS_PACKAGES := g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 \
                    mingw-w64-x86-64-dev dpkg-dev cmake make pkg-config
WINDOWS_TEST_PACKAGES := wine wine64 xvfb xauth xdotool x11-utils imagemagick unzip
FUZZ_SECONDS  ?= 30
SOAK_HOURS    ?= 1
SOAK_SEEDS    ?= 8

.PHONY: run test build build-asan deps test-deps fuzz soak soak-long assets contact-sheet bench clean autopilot install package
.PHONY: web web-run test-web web-deps windows test-windows

# Only the game itself: a player waits for nothing else.
run: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j$(JOBS) --target quendravox
	./$(BUILD)/quendravox

test: deps test-deps build build-asan
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j$(JOBS)

# The autopilot plays the whole game headless, in virtual time, at every seed and step length,
# and prints the simulated time, the robots used and the wall time of each game; every game is
# played, and the target fails when any of them was not won.
AUTOPILOT_SEEDS ?= 1 2 3
AUTOPILOT_STEPS ?= 1 5 16 33 66 100

autopilot: deps build
	@lost=0; for seed in $(AUTOPILOT_SEEDS); do for step in $(AUTOPILOT_STEPS); do \
	  ./$(BUILD)/quendravox --autopilot --seed $$seed --step $$step || lost=$$((lost + 1)); done; done; \
	echo "autopilot: $$lost of the games not won"; [ $$lost -eq 0 ]

deps:
	@tools/install-packages.sh $(GAME_PACKAGES)

test-deps:
	@tools/install-packages.sh $(TEST_PACKAGES)

build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j$(JOBS)

build-asan:
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON -DQV_TESTS_ONLY=ON
	cmake --build $(ASAN_BUILD) -j$(JOBS) --target quendravox_tests assetgen

# Runs every fuzz target (clang, libFuzzer, AddressSanitizer, UBSan) for FUZZ_SECONDS each.
fuzz: deps
	@tools/install-packages.sh $(FUZZ_PACKAGES)
	tests/fuzz/run.sh build-fuzz $(FUZZ_SECONDS)

# SOAK_HOURS hours of random play in the sanitizer build, over several seeds, the world checked
# after every step; prints the hours played, the time it took and every finding with the path
# of its recording.
soak: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON -DQV_TESTS_ONLY=ON
	cmake --build $(ASAN_BUILD) -j$(JOBS) --target quendravox_soak
	tests/soak/run.sh $(ASAN_BUILD) $(SOAK_HOURS) $(SOAK_SEEDS)

# The long form: 200 hours over 64 seeds, some ten minutes of two cores.
soak-long:
	$(MAKE) soak SOAK_HOURS=200 SOAK_SEEDS=64

# Redraws every picture and resynthesises every sound under data/ (deterministic).
assets: deps build
	./$(BUILD)/assetgen data

# One PNG with every picture at scale 2, every strip cut into frames, pivots marked.
contact-sheet: deps build
	./$(BUILD)/assetgen --contact-sheet contact-sheet.png

bench: deps test-deps build
	bench/run.sh $(BUILD)

# The program, its desktop entry and its icons under PREFIX (bin/, share/applications/,
# share/icons/hicolor/).
PREFIX ?= /usr/local
install: deps build
	cmake --install $(BUILD) --prefix "$(PREFIX)"

# A Debian package of the same, in build/.
package: deps build
	@tools/install-packages.sh $(PACKAGE_PACKAGES)
	cd $(BUILD) && cpack -G DEB

# The game as a web page: build-web/ holds index.html, its script and its WebAssembly, to be
# served as plain static files. The libraries it links are built once per version into
# QUENDRAVOX_PORTS_CACHE (~/.cache/quendravox-ports unless set).
WEB_BUILD    := build-web
WEB_OBJECTS  := build-web-objects
WEB_PACKAGES := emscripten dpkg-dev python3
WEB_PORT     ?= 8080
WEB_ENV      := NODE_PATH=/usr/share/nodejs

web-deps:
	@tools/install-packages.sh $(WEB_PACKAGES)

web: web-deps
	tools/ports/web-libs.sh $(WEB_OBJECTS)/ports
	$(WEB_ENV) emcmake cmake -S src/web -B $(WEB_OBJECTS)/cmake -DCMAKE_BUILD_TYPE=Release \
	  -DQV_WEB_PORTS=$(abspath $(WEB_OBJECTS)/ports) -DQV_WEB_OUT=$(abspath $(WEB_BUILD)) >/dev/null
	$(WEB_ENV) cmake --build $(WEB_OBJECTS)/cmake -j$(JOBS)

web-run: web
	@echo "Quendravox is served at http://127.0.0.1:$(WEB_PORT)/ (Ctrl+C stops it)"
	cd $(WEB_BUILD) && python3 -m http.server $(WEB_PORT) --bind 127.0.0.1

# Plays the page in headless Chromium: the title, the first rooms, the demo to the ending.
test-web: web
	@tools/install-packages.sh chromium
	@command -v npm >/dev/null || tools/install-packages.sh nodejs npm
	cd tests/web && npm ci --no-audit --no-fund --loglevel=error
	node tests/web/play_in_browser.mjs $(WEB_BUILD)


# The game for 64-bit Windows, cross-compiled with mingw-w64: build-windows/quendravox.exe and
# build-windows/quendravox-<version>-windows-x64.zip. The libraries are built from Debian's
# sources once per version, under QUENDRAVOX_PORTS_CACHE (~/.cache/quendravox-ports).
WINDOWS_BUILD := build-windows

windows:
	@tools/install-packages.sh $(WINDOWS_PACKAGES)
	JOBS=$(JOBS) tools/ports/windows-libs.sh $(WINDOWS_BUILD)/ports >/dev/null
	cmake -S . -B $(WINDOWS_BUILD) -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DQV_PORTS_PREFIX=$(CURDIR)/$(WINDOWS_BUILD)/ports
	cmake --build $(WINDOWS_BUILD) -j$(JOBS)

# The Windows build under Wine (a prefix of its own, kept beside the libraries): it answers,
# the autopilot wins, the window plays and quits, and the zip holds what it should.
test-windows: windows
	@tools/install-packages.sh $(WINDOWS_TEST_PACKAGES)
	tests/windows/run.sh $(WINDOWS_BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(WEB_BUILD) $(WEB_OBJECTS) $(WINDOWS_BUILD)
