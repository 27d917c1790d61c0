.PHONY: run test test-sanitize test-windows lint
.NOTPARALLEL:
MAKEFLAGS += --no-print-directory

# The build talks on standard error, which leaves standard output to the program.
run:
	@cmake --preset release >&2
	@cmake --build build/release --target mask-and-shift >&2
	@build/release/mask-and-shift

test:
	cmake --preset release
	cmake --build build/release
	ctest --preset release

test-sanitize:
	cmake --preset sanitize
	cmake --build build/sanitize
	ctest --preset sanitize

test-windows:
	cmake --preset windows-x86
	cmake --build build/windows-x86
	tests/wine.sh build/windows-x86/wine ctest --preset windows-x86

lint:
	clang-format --dry-run --Werror src/*.cpp platform/*.h platform/*.cpp tests/*.cpp
	cmake --preset release
	clang-tidy --quiet -p build/release src/*.cpp platform/output.cpp platform/linux.cpp tests/*.cpp
