#!/usr/bin/env bash
# Starts the CUPS scheduler unless it runs, and makes a PDF printer (cups-pdf) the default queue,
# accepting jobs: the queue the real-printer tests print on. Run as root; idempotent.
set -euo pipefail
queue="${1:-Orvane-PDF}"
if ! lpstat -r 2>/dev/null | grep -q "is running"; then
  cupsd
  for _ in $(seq 50); do
    lpstat -r 2>/dev/null | grep -q "is running" && break
    sleep 0.1
  done
fi
lpstat -r | grep -q "is running" || { echo "The CUPS scheduler did not start." >&2; exit 1; }
lpadmin -p "$queue" -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd -E
lpadmin -d "$queue"
cupsaccept "$queue"
cupsenable "$queue"
