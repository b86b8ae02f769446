#!/usr/bin/env bash
# How long LibreOffice takes to open Word exports of growing charts and turn them into PDF, for the
# export as written and for variants of its drawing markup (bench/docx_variants.py), so that what
# makes large documents slow can be told apart. Each conversion runs alone, with a fresh user
# profile, bounded by a timeout; the first row is a 20-node chart: LibreOffice's fixed cost.
# Prints per chart kind, size and variant: shapes, wall and CPU seconds, and the share of pixels
# of the PDF that differ from the export as written.
# Usage: bench/libreoffice_docx_timing.sh [-b BUILD_DIR] [-k "flowchart nschart"]
#          [-s "SHAPES..."] [-v "VARIANTS..."] [-t TIMEOUT_SECONDS] [-o FOLDER]
# Needs soffice (LibreOffice Writer), python3 and pdftoppm (poppler-utils).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$here/../build
kinds="flowchart nschart"
sizes="300 600 1000"
variants="asis ungrouped nested subgroups presetlines notextbox page22"
limit=900
folder=$(mktemp -d)
while getopts "b:k:s:v:t:o:" option; do
  case $option in
    b) build=$OPTARG ;;
    k) kinds=$OPTARG ;;
    s) sizes=$OPTARG ;;
    v) variants=$OPTARG ;;
    t) limit=$OPTARG ;;
    o) folder=$OPTARG; mkdir -p "$folder" ;;
    *) exit 2 ;;
  esac
done
sample=$build/bench/word_export_sample
variant_tool=$here/docx_variants.py

# Exports a chart of about $2 shapes of kind $1 into $3, the node count corrected twice by the
# shapes per node of the last export.
export_shapes() {
  local nodes=$(( $2 / 2 )) shapes step
  for step in 1 2 3; do
    "$sample" "$1" "$nodes" "$3" >/dev/null 2>&1
    shapes=$(python3 "$variant_tool" --count "$3" | cut -d' ' -f1)
    nodes=$(( nodes * $2 / shapes ))
  done
}

# Converts $1 to PDF beside it; prints wall and CPU seconds, or "timeout" for both.
convert() {
  local profile status=0
  profile=$(mktemp -d)
  /usr/bin/time -o "$profile.time" -f "%e %U %S" timeout "$limit" soffice -env:UserInstallation="file://$profile" \
    --headless --convert-to pdf --outdir "$(dirname "$1")" "$1" >/dev/null 2>&1 || status=$?
  rm -rf "$profile"
  if [ "$status" -ne 0 ]; then
    echo "timeout timeout"
  else
    tail -1 "$profile.time" | awk '{ printf "%.1f %.1f\n", $1, $2 + $3 }'
  fi
  rm -f "$profile.time"
}

printf "%-10s %7s %-22s %7s %9s %9s %9s\n" kind shapes variant boxes "wall s" "cpu s" "differs"
for kind in $kinds; do
  "$sample" "$kind" 20 "$folder/$kind-fixed.docx" >/dev/null 2>&1
  read -r shapes boxes _ < <(python3 "$variant_tool" --count "$folder/$kind-fixed.docx")
  read -r wall cpu < <(convert "$folder/$kind-fixed.docx")
  printf "%-10s %7s %-22s %7s %9s %9s %9s\n" "$kind" "$shapes" asis "$boxes" "$wall" "$cpu" -
  for size in $sizes; do
    base=$folder/$kind-$size
    export_shapes "$kind" "$size" "$base.docx"
    for variant in $variants; do
      file=$base-$variant.docx
      python3 "$variant_tool" "$base.docx" "$variant" "$file"
      read -r shapes boxes _ < <(python3 "$variant_tool" --count "$file")
      read -r wall cpu < <(convert "$file")
      differs=-
      if [ "$variant" != asis ] && [ -f "${file%.docx}.pdf" ] && [ -f "$base-asis.pdf" ]; then
        differs=$(python3 "$variant_tool" --compare "$base-asis.pdf" "${file%.docx}.pdf")
      fi
      printf "%-10s %7s %-22s %7s %9s %9s %9s\n" "$kind" "$shapes" "$variant" "$boxes" "$wall" "$cpu" "$differs"
    done
  done
done
echo "packages and PDFs in $folder"
