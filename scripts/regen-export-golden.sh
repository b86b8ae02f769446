#!/usr/bin/env bash
# Rewrites the golden export files (tests/data/export/*.svg, *.xml outputs) from their structure
# documents, after a deliberate change of the exporters or the chart layout; review the diff.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target regen_export_golden
ORVANE_SOURCE_DIR="$PWD" build/tests/export/regen_export_golden
