#!/usr/bin/env bash
# Analysis throughput side by side on the same PHP files, in MB/s of file bytes, medians of several
# rounds: our word scanner and structure builder through the entries the program calls
# (GetReserves, GetXML; build/bench/language_modules_bench), against PHP's token_get_all and
# php-ast's ast\parse_code. Each of the four is timed alone, in a process of its own, over all the
# files; loading modules and freeing results lie outside the clock on both sides.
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
results=$(mktemp)
trap 'rm -f "$list" "$results"' EXIT
for arg in "$@"; do
  if [ "$arg" = - ]; then cat; else printf '%s\n' "$arg"; fi
done | grep -v '^$' >"$list"
bytes=$(tr '\n' '\0' <"$list" | xargs -0 stat -c %s | awk '{ s += $1 } END { print s }')

# One PHP peer over every file: prints the seconds inside the calls and the files that failed.
php_side='
[, $list, $peer] = $argv;
$seconds = 0; $failed = 0;
foreach (file($list, FILE_IGNORE_NEW_LINES | FILE_SKIP_EMPTY_LINES) as $name) {
  $text = file_get_contents($name);
  $start = hrtime(true);
  try {
    $result = $peer === "tokens" ? token_get_all($text) : ast\parse_code($text, 90);
  } catch (Throwable $error) {
    $failed++;
  }
  $seconds += hrtime(true) - $start;
  unset($result, $error);
}
echo $seconds / 1e9, " ", $failed, "\n";'

for ((round = 1; round <= rounds; round++)); do
  scanner=$("$build/bench/language_modules_bench" --scanner - <"$list")
  builder=$("$build/bench/language_modules_bench" --builder - <"$list" 2>/dev/null)
  tokens=$(php -d memory_limit=-1 -r "$php_side" "$list" tokens)
  ast=$(php -d memory_limit=-1 -r "$php_side" "$list" ast)
  # seconds of: scanner, builder, token_get_all, ast\parse_code; then files ast\parse_code refused
  echo "${scanner%% *} ${builder%% *} ${tokens%% *} ${ast%% *} ${ast##* }" >>"$results"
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
    printf "%-40s %10.1f MB/s\n", "scanner (GetReserves)", scan
    printf "%-40s %10.1f MB/s\n", "structure builder (GetXML)", mb / median(2)
    printf "%-40s %10.1f MB/s\n", "scanner + structure builder", analysis
    printf "%-40s %10.1f MB/s\n", "token_get_all", tokens
    printf "%-40s %10.1f MB/s\n", "ast\\parse_code", ast
    printf "scanner / token_get_all %.2f (goal 5); scanner + builder / ast\\parse_code %.2f (goal 2)\n",
      scan / tokens, analysis / ast
  }' "$results"
