# Quendravox: `make run` builds and starts the game alone, `make test` builds and runs every test.
# Both install the Debian packages they need first.

BUILD      := build
ASAN_BUILD := build-asan
JOBS       ?= $(shell nproc)

GAME_PACKAGES := cmake g++ make pkg-config libsdl2-dev libpng-dev libvorbis-dev libogg-dev libx11-dev libgtest-dev
TEST_PACKAGES := xvfb xauth xdotool x11-utils imagemagick openbox
FUZZ_PACKAGES := clang libclang-rt-14-dev
FUZZ_SECONDS  ?= 30
SOAK_HOURS    ?= 1

.PHONY: run test build build-asan deps test-deps fuzz soak assets contact-sheet bench clean autopilot install package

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
AUTOPILOT_STEPS ?= 1 5 16 33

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
	tests/soak/run.sh $(ASAN_BUILD) $(SOAK_HOURS)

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
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
