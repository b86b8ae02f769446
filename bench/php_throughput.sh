#!/usr/bin/env bash
# Analysis throughput side by side on the same PHP files: our scanner and our scanner plus
# structure builder (with its serialisation), against PHP's token_get_all and php-ast's
# ast\parse_code, each in MB/s of file bytes, medians of several rounds.
# Usage: bench/php_throughput.sh [-r ROUNDS] [-b BUILD_DIR] FILE... (- reads file names from
# standard input). Needs php with the ast extension (php-cli, php-ast).
set -euo pipefail

rounds=5
build=$(dirname "$0")/../build
while getopts "r:b:" option; do
  case $option in
    r) rounds=$OPTARG ;;
    b) build=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -gt 0 ] || { echo "usage: $0 [-r ROUNDS] [-b BUILD_DIR] FILE... | -" >&2; exit 2; }

list=$(mktemp)
trap 'rm -f "$list"' EXIT
for arg in "$@"; do
  if [ "$arg" = - ]; then cat; else printf '%s\n' "$arg"; fi
done | grep -v '^$' >"$list"
bytes=$(tr '\n' '\0' <"$list" | xargs -0 stat -c %s | awk '{ s += $1 } END { print s }')

php_side='
$tokens = 0.0; $ast = 0.0; $failed = 0;
foreach (file($argv[1], FILE_IGNORE_NEW_LINES | FILE_SKIP_EMPTY_LINES) as $name) {
  $text = file_get_contents($name);
  $start = hrtime(true); token_get_all($text); $tokens += hrtime(true) - $start;
  $start = hrtime(true);
  try { ast\parse_code($text, 90); } catch (Throwable $e) { $failed++; }
  $ast += hrtime(true) - $start;
}
echo $tokens / 1e9, " ", $ast / 1e9, " ", $failed, "\n";'

results=$(mktemp)
trap 'rm -f "$list" "$results"' EXIT
for ((round = 1; round <= rounds; round++)); do
  ours=$("$build/bench/whole_file_bench" --analysis-only - <"$list" 2>/dev/null |
    awk '$1 == "scan" { scan = $2 } $1 == "build" { build = $2 } END { print scan, build }')
  theirs=$(php -d memory_limit=-1 -r "$php_side" "$list")
  echo "$ours $theirs" >>"$results"
done

awk -v bytes="$bytes" -v files="$(wc -l <"$list")" '
  function median(column,   n, i, j, t, v) {
    n = 0
    for (i = 1; i <= NR; i++) v[++n] = row[i, column]
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
  }
  { for (c = 1; c <= NF; c++) row[NR, c] = $c; row[NR, 6] = $1 + $2 }
  END {
    mb = bytes / 1e6
    scan = mb / median(1); analysis = mb / median(6); tokens = mb / median(3); ast = mb / median(4)
    printf "%d files, %.2f MB, %d rounds (medians); ast\\parse_code failed on %d files\n", files, mb, NR, row[1, 5]
    printf "%-32s %10.1f MB/s\n", "scanner", scan
    printf "%-32s %10.1f MB/s\n", "scanner + structure builder", analysis
    printf "%-32s %10.1f MB/s\n", "token_get_all", tokens
    printf "%-32s %10.1f MB/s\n", "ast\\parse_code", ast
    printf "scanner / token_get_all %.2f (goal 5); scanner + builder / ast\\parse_code %.2f (goal 2)\n",
      scan / tokens, analysis / ast
  }' "$results"
