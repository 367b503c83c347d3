# Front door: make deps, make run, make test, make bench, make dist, make install, make deb,
# make fuzz.
BUILD   ?= build
CMAKE   ?= cmake
CPACK   ?= cpack
GEN     := -G Ninja
JOBS    ?= $(shell nproc)

RELEASE := $(BUILD)/release
TESTDIR := $(BUILD)/test
ASANDIR := $(BUILD)/asan
BENCHDIR:= $(BUILD)/bench
FUZZDIR := $(BUILD)/fuzz
DEBDIR  := $(BUILD)/deb
PREFIX  ?= /usr/local

.PHONY: all deps release run test check test-asan bench fuzz dist install deb clean

all: release

# The Debian packages of .ci/pakete that are missing (apt-get, through sudo
# when not root). Every build below installs them first the same way, saying
# so in one line, or stops before building, naming them and the command that
# installs them, where it cannot (not root, no sudo).
DEPS    := @bash .ci/deps --leise
deps:
	bash .ci/deps

release:
	$(DEPS)
	$(CMAKE) -S . -B $(RELEASE) $(GEN) -DCMAKE_BUILD_TYPE=Release -DKALVORA_TESTS=OFF \
	  -DCMAKE_INSTALL_PREFIX=$(PREFIX)
	$(CMAKE) --build $(RELEASE) -j $(JOBS)

# Starts the program in run/, which keeps the user's master data, print-outs and
# exports between runs; it is filled from dist/ on first use.
run: release
	mkdir -p run
	test -f run/Stamm.dat || cp dist/Stamm.dat run/
	test -f run/BEDIENUNG.DOC || ! test -f dist/BEDIENUNG.DOC || cp dist/BEDIENUNG.DOC run/
	cd run && ../$(RELEASE)/bin/kalvora

# The suite built with the Release optimisation, assertions and debug
# information kept (build type ReleaseChecked, see CMakeLists.txt). The
# benchmark programs are built too (not run), so that they follow the code.
# The Python module under ThreadSanitizer is built first, for the thread test.
test:
	$(DEPS)
	$(TSAN_BAUEN)
	$(CMAKE) -S . -B $(TESTDIR) $(GEN) -DCMAKE_BUILD_TYPE=ReleaseChecked -DKALVORA_BENCH=ON
	$(CMAKE) --build $(TESTDIR) -j $(JOBS)
	cd $(TESTDIR) && ctest --output-on-failure -j $(JOBS)

# The fast part of the suite: unit and screen tests (ctest label schnell),
# in the same build tree as make test; the end-to-end, web and package tests
# are left to make test.
check:
	$(DEPS)
	$(CMAKE) -S . -B $(TESTDIR) $(GEN) -DCMAKE_BUILD_TYPE=ReleaseChecked -DKALVORA_BENCH=ON
	$(CMAKE) --build $(TESTDIR) -j $(JOBS)
	cd $(TESTDIR) && ctest --output-on-failure -j $(JOBS) -L schnell

# The same suite under AddressSanitizer and UndefinedBehaviorSanitizer (CI runs it too).
test-asan:
	$(DEPS)
	$(CMAKE) -S . -B $(ASANDIR) $(GEN) -DCMAKE_BUILD_TYPE=Debug -DKALVORA_SANITIZE=ON
	$(CMAKE) --build $(ASANDIR) -j $(JOBS)
	cd $(ASANDIR) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

bench:
	$(DEPS)
	$(CMAKE) -S . -B $(BENCHDIR) $(GEN) -DCMAKE_BUILD_TYPE=Release -DKALVORA_TESTS=OFF -DKALVORA_BENCH=ON
	$(CMAKE) --build $(BENCHDIR) -j $(JOBS)
	bash bench/run.sh $(BENCHDIR)

# libFuzzer targets (clang); FUZZ_SECONDS per target. Builds the fuzz
# programs and the libraries they link, nothing else.
FUZZ_SECONDS ?= 60
fuzz:
	$(DEPS)
	CXX=clang++ $(CMAKE) -S . -B $(FUZZDIR) $(GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DKALVORA_TESTS=OFF -DKALVORA_FUZZ=ON
	$(CMAKE) --build $(FUZZDIR) -j $(JOBS) --target fuzz_ziele
	bash fuzz/run.sh $(FUZZDIR) $(FUZZ_SECONDS)

# The distribution folder: the programs built in Release beside the
# shipped data files, so that `cd dist && ./kalvora-install` installs the
# program into ~/kalvora. Copies what is there and fails naming what is not.
DIST_PROGRAMS := kalvora kalvora-install kalvora-rechner kalvora-druck
DIST_DATA     := Stamm.dat BEDIENUNG.DOC
dist: release
	@missing=""; \
	for p in $(DIST_PROGRAMS); do \
	  if [ -x $(RELEASE)/bin/$$p ]; then \
	    rm -f dist/$$p && cp $(RELEASE)/bin/$$p dist/$$p && echo "dist/$$p"; \
	  else missing="$$missing $$p"; fi; \
	done; \
	for f in $(DIST_DATA); do \
	  if [ -f dist/$$f ]; then echo "dist/$$f"; else missing="$$missing $$f"; fi; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "make dist: incomplete, missing:$$missing" >&2; exit 1; \
	fi

# The programs into $(PREFIX)/bin, the data files into $(PREFIX)/share/kalvora;
# DESTDIR=... stages the installation for a package.
install: release
	DESTDIR="$(DESTDIR)" $(CMAKE) --install $(RELEASE) --prefix $(PREFIX)

# The Debian package of the Release build, made by CPack (cmake/Paket.cmake):
# $(DEBDIR)/kalvora_<version>_<architecture>.deb with the programs in /usr/bin,
# their manual pages, the data files in /usr/share/kalvora and the web page
# of `make web` in /usr/share/kalvora/web. Refuses, naming them, when
# programs of DIST_PROGRAMS were not built.
deb: release web
	@missing=""; \
	for p in $(DIST_PROGRAMS); do [ -x $(RELEASE)/bin/$$p ] || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then echo "make deb: not built:$$missing" >&2; exit 1; fi
	$(CMAKE) -S . -B $(RELEASE) -DKALVORA_WEB_SEITE=$(abspath $(WEBDIR)) >/dev/null
	$(CPACK) --config $(RELEASE)/CPackConfig.cmake -B $(DEBDIR)

clean:
	rm -rf $(BUILD)

# The Python module kalvora in $(RELEASE)/python/kalvora, the package as it is
# installed: PYTHONPATH=$(RELEASE)/python python3 -c 'import kalvora'.
.PHONY: python
python:
	$(DEPS)
	$(CMAKE) -S . -B $(RELEASE) $(GEN) -DCMAKE_BUILD_TYPE=Release -DKALVORA_TESTS=OFF \
	  -DCMAKE_INSTALL_PREFIX=$(PREFIX)
	$(CMAKE) --build $(RELEASE) -j $(JOBS) --target python

# The Python module built with ThreadSanitizer in $(BUILD)/tsan/python (the
# engine and the master data with it), for the thread test of
# tests/python/test_faeden.py, which is skipped without it.
TSANDIR := $(BUILD)/tsan
.PHONY: python-tsan
define TSAN_BAUEN
$(CMAKE) -S . -B $(TSANDIR) $(GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALVORA_TESTS=OFF \
  -DCMAKE_CXX_FLAGS=-fsanitize=thread -DCMAKE_MODULE_LINKER_FLAGS=-fsanitize=thread
$(CMAKE) --build $(TSANDIR) -j $(JOBS) --target python
endef
python-tsan:
	$(DEPS)
	$(TSAN_BAUEN)

# The page for the browser in build/web/: index.html, kalvora.js (the engine as
# WebAssembly inside) and kalvora.css, with Debian's emscripten. Its optimizer
# runs on node and finds Debian's node modules only through NODE_PATH.
WEBDIR  := $(BUILD)/web
WEBBAU  := $(BUILD)/webbau
EMENV   := NODE_PATH=/usr/share/nodejs
.PHONY: web
web:
	$(EMENV) emcmake $(CMAKE) -S . -B $(WEBBAU) $(GEN) -DCMAKE_BUILD_TYPE=Release \
	  -DKALVORA_TESTS=OFF -DKALVORA_WEB_AUSGABE=$(abspath $(WEBDIR))
	$(EMENV) $(CMAKE) --build $(WEBBAU) -j $(JOBS) --target kalvora_web
