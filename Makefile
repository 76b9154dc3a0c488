# The README's two commands: `make run` and `make test`. Both set up the machine first.
JOBS ?= $(shell nproc)

.PHONY: all run test deps release asan bench fuzz clean pictures package web web-run web-bench

all: release

deps:
	@scripts/install-deps

release: deps
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build -j $(JOBS)

run: release
	./build/tintavel

asan: deps
	@cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTINTAVEL_SANITIZE=ON >/dev/null
	@cmake --build build-asan -j $(JOBS)

test: asan web
	cd build-asan && ctest --output-on-failure -j $(JOBS)
	@scripts/fuzz 20

# Each fuzz target for FUZZ_SECONDS (default ten minutes).
FUZZ_SECONDS ?= 600
fuzz: deps
	scripts/fuzz $(FUZZ_SECONDS)

bench: release
	cmake --build build -j $(JOBS) --target benchmarks
	./build/bench/fill_bench
	./build/bench/screen_bench
	./build/bench/image_bench
	./build/bench/gallery_bench
	bench/idle_cpu.sh build/tintavel 10
	bench/startup.sh build/tintavel 9
	bench/startup_images.sh build 9

clean:
	rm -rf build build-asan build-fuzz build-web

# Every picture and both chooser pages as PNG files in build/pictures/.
pictures: release
	@mkdir -p build/pictures
	./build/tintavel-pictures build/pictures

# A Debian package of the optimised build in build/.
package: release
	cmake --build build --target package

# The browser build: the site to upload in build-web/site/, and nothing else there. The glyph
# table and the icons come from the native tree. WEB_PICTURES=DIR also puts DIR's picture
# files in build-web/site/pictures/.
# NodeSource's node does not look where Debian keeps emscripten's JS modules.
EMENV = NODE_PATH=/usr/share/nodejs
web: deps
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build --target font_data icon screenshots -j $(JOBS) >/dev/null
	@$(EMENV) emcmake cmake -S web -B build-web -DCMAKE_BUILD_TYPE=Release \
	  -DFONT_CPP=$(CURDIR)/build/generated/font_data.cpp -DICON_DIR=$(CURDIR)/build/icons/web \
	  -DSCREENSHOT_DIR=$(CURDIR)/build/screenshots -DWEB_PICTURES=$(abspath $(WEB_PICTURES)) >/dev/null
	@$(EMENV) cmake --build build-web -j $(JOBS)

web-run: web
	node web/serve.mjs build-web/site

web-bench: web
	bench/web_size.sh build-web/site
	node bench/web_load.mjs build-web/site
	node bench/web_idle_cpu.mjs build-web/site
