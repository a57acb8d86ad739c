# Two commands do everything on a fresh Debian machine:
#   make run    install what is missing, build, run velara on the bundled data
#   make test   install what is missing, build, run every test (plain and sanitized)
#   make web        the program as a static web page in build-web/
#   make serve-web  that page on http://127.0.0.1:8000/
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan

.PHONY: all deps build run test test-plain test-asan bench fuzz data deb clean web serve-web

all: build

deps:
	@scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(BUILD) -j$(JOBS)

run: build
	VELARA=$(CURDIR)/data/ $(BUILD)/app/velara $(ARGS)

test: test-plain test-asan

test-plain: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

# Built with clang, whose UBSan also checks float-to-integer conversions.
test-asan: deps
	CC=clang CXX=clang++ cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DVELARA_SANITIZE=ON -DVELARA_BENCH=OFF >/dev/null
	cmake --build $(ASAN_BUILD) -j$(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j$(JOBS) -LE 'window|package|web'

web: deps
	scripts/build-web.sh build-web $(JOBS)

serve-web: web
	@echo "VELARA: open http://127.0.0.1:8000/ (Ctrl+C stops the server)"
	cd build-web && python3 -m http.server 8000 --bind 127.0.0.1

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -DVELARA_FUZZ=ON -DVELARA_BENCH=OFF -DVELARA_WITH_SDL=OFF >/dev/null
	cmake --build build-fuzz -j$(JOBS)
	@# New inputs go to a scratch folder (libFuzzer writes to its first corpus folder).
	@for f in build-fuzz/tests/fuzz/fuzz_*; do [ -x "$$f" ] || continue; \
	  n=$$(basename $$f); mkdir -p build-fuzz/corpus/$$n; \
	  "$$f" -runs=200000 build-fuzz/corpus/$$n tests/fuzz/corpus/$$n || exit 1; done

# The Debian package, build/velara_VERSION_ARCH.deb: sudo apt-get install ./build/velara_*.deb
deb: build
	cd $(BUILD) && cpack -G DEB

# Rebuilds the bundled data and font tables from Debian packages.
data: deps
	@scripts/install-deps.sh kstars-data stellarium-data console-data hershey-fonts-data python3-ephem
	cmake -S . -B $(BUILD) >/dev/null && cmake --build $(BUILD) -j$(JOBS)
	scripts/rebuild-data.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) build-fuzz build-web
