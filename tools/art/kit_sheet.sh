#!/bin/sh
# Draws the kit's contact sheets into build/sheets/. The argument is a build folder with the tests in it.
set -e
cd "$(dirname "$0")/../.."
mkdir -p build/sheets
FELMARSH_SHEETS=build/sheets "${1:-build/dev}/platform_tests" --gtest_filter=Kit.GalleryDraws
