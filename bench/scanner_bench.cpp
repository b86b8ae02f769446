// The PHP word scanner on a large generated PHP text: alone, followed by the structure builder,
// and PHP's own token_get_all on the same text for comparison.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

#include "CountedData.h"
#include "GetXML.h"
#include "PhpScanner.h"

namespace {

// 12u << 20 is 12 × 1,048,576 = 12,582,912 bytes. LargeText stops only after the class file that
// reaches this size, so the text ends somewhat past it.
constexpr size_t kTextBytes = 12u << 20;

// One class file of real-looking PHP with names and numbers drawn from random.
std::string ClassFile(std::mt19937& random, int index) {
  // Each call draws the next value from the shared generator and returns a decimal in [0, limit).
  // For example, n(8) gives one of "0" to "7".
  auto n = [&](int limit) { return std::to_string(random() % unsigned(limit)); };
  std::string id = std::to_string(index);
  return "<?php\n"
         "declare(strict_types=1);\n\n"
         "namespace App\\Module" +
         n(40) +
         ";\n\n"
         "use App\\Contracts\\Repository;\n"
         "use Psr\\Log\\LoggerInterface;\n\n"
         "/**\n * Service " +
         id +
         ": loads, filters and reports records.\n */\n"
         "#[Service(name: 'svc" +
         id +
         "')]\n"
         "final class Service" +
         id +
         " extends BaseService implements Repository\n{\n"
         "    private const LIMIT = " +
         n(1000) +
         ";\n"
         "    protected static ?self $instance = null;\n"
         "    private array $cache = [];\n\n"
         "    public function __construct(private LoggerInterface $logger, private readonly int $shard = " +
         n(8) +
         ") {}\n\n"
         "    public function find(int $id, array $options = []): ?array\n    {\n"
         "        if ($id <= 0) {\n"
         "            throw new \\InvalidArgumentException(\"Invalid id {$id} in shard {$this->shard}\");\n"
         "        } elseif (isset($this->cache[$id])) {\n"
         "            return $this->cache[$id];\n"
         "        }\n"
         "        // Query the storage and keep the row.\n"
         "        $row = $this->query('SELECT * FROM items_" +
         n(50) +
         " WHERE id = ? LIMIT 1', [$id]);\n"
         "        foreach ($options as $key => $value) {\n"
         "            if ($value === null) continue;\n"
         "            $row[$key] = is_array($value) ? array_map(fn($v) => trim((string) $v), $value) : $value;\n"
         "        }\n"
         "        return $this->cache[$id] = $row;\n"
         "    }\n\n"
         "    public function report(iterable $rows): string\n    {\n"
         "        $total = 0.0;\n"
         "        $html = <<<HTML\n        <table class=\"report\">\n          <caption>{$this->title()}</caption>\n   "
         "     HTML;\n"
         "        foreach ($rows as $i => $row) {\n"
         "            switch ($row['type'] ?? 'plain') {\n"
         "                case 'gross':\n"
         "                    $total += $row['amount'] * " +
         n(100) +
         ".5;\n"
         "                    break;\n"
         "                case 'net':\n"
         "                    $total += $row['amount'];\n"
         "                    break;\n"
         "                default:\n"
         "                    $this->logger->warning(sprintf('row %d has type %s', $i, $row['type']));\n"
         "            }\n"
         "            for ($j = 0; $j < count($row['lines'] ?? []); $j++) {\n"
         "                $html .= '<tr><td>' . htmlspecialchars($row['lines'][$j]) . \"</td></tr>\\n\";\n"
         "            }\n"
         "        }\n"
         "        do {\n            $total = round($total / 2, 2);\n        } while ($total > self::LIMIT);\n"
         "        try {\n"
         "            $this->logger->info(\"report total: {$total}\");\n"
         "        } catch (\\Throwable $e) {\n"
         "            return '';\n"
         "        }\n"
         "        return $html . '</table>';\n"
         "    }\n\n"
         "    public static function instance(): static\n    {\n"
         "        return static::$instance ?\?= new static(new NullLogger());\n"
         "    }\n"
         "}\n"
         "?>\n"
         "<div class=\"summary\"><?= htmlspecialchars($title ?? 'Summary') ?></div>\n"
         "<?php if ($items): ?>\n  <ul>\n  <?php foreach ($items as $item): ?>\n"
         "    <li><?= $item->name ?></li>\n  <?php endforeach; ?>\n  </ul>\n<?php endif; ?>\n";
}

const std::string& LargeText() {
  // A function-local static is built once, on the first call, so all three benchmarks share the
  // same text and its generation is not timed.
  static const std::string text = [] {
    // A fixed seed makes the text the same on every run, so results can be compared.
    std::mt19937 random(2026);
    std::string out;
    // Whole class files are appended, numbered from 0, until the size reaches kTextBytes.
    for (int i = 0; out.size() < kTextBytes; ++i) out += ClassFile(random, i);
    return out;
  }();
  return text;
}

void BM_ScanPhpWords(benchmark::State& state) {
  const std::string& text = LargeText();
  size_t words = 0;
  for (auto _ : state) {
    // The list is made and destroyed inside the loop, so its allocations count in the time.
    std::vector<TKxWord> list = scanner::ScanPhpWords(text);
    // Only the last iteration's count is kept, and it becomes the words counter.
    words = list.size();
    benchmark::DoNotOptimize(list.data());
  }
  // Each iteration scans the whole text, so the bytes processed are iterations × text size.
  state.SetBytesProcessed(int64_t(state.iterations() * text.size()));
  state.counters["words"] = double(words);
}
BENCHMARK(BM_ScanPhpWords)->Unit(benchmark::kMillisecond);

// What the open pipeline runs: the word list, then GetXML's work on counted data.
void BM_ScanAndGetXML(benchmark::State& state) {
  const std::string& source = LargeText();
  // The counted copy of the source is made once outside the loop and freed after it. Only the word
  // list is rebuilt in each iteration.
  char* text = AllocCountedString(source);
  size_t xmlBytes = 0;
  for (auto _ : state) {
    std::vector<TKxWord> found = scanner::ScanPhpWords(source);
    // The word list is copied into a counted buffer of exactly found.size() entries, the form
    // RunGetXML takes.
    TKxWord* words = AllocWords(int32_t(found.size()));
    std::copy(found.begin(), found.end(), words);
    char* xml = nullptr;
    RunGetXML(&xml, text, words);
    // The length is read before the string is freed, since it cannot be read afterwards.
    xmlBytes = size_t(CountedStringLength(xml));
    FreeCountedString(xml);
    FreeWords(words);
  }
  FreeCountedString(text);
  // This is checked after the loop on the last iteration's size: an empty result marks the run as
  // an error instead of reporting a time for no work.
  if (xmlBytes == 0) state.SkipWithError("GetXML gave no document");
  state.SetBytesProcessed(int64_t(state.iterations() * source.size()));
  state.counters["xml_bytes"] = double(xmlBytes);
}
BENCHMARK(BM_ScanAndGetXML)->Unit(benchmark::kMillisecond);

// PHP's token_get_all on the same text, timed inside php so that its start-up is left out.
void BM_PhpTokenGetAll(benchmark::State& state) {
  // The shell's command -v exits nonzero when php is not on the path.
  if (std::system("command -v php >/dev/null 2>&1") != 0) {
    state.SkipWithError("php is not installed");
    return;
  }
  const std::string path = "/tmp/orvane_scanner_bench.php";
  // The text is written to a file because php reads it from there through $argv[1].
  std::ofstream(path, std::ios::binary) << LargeText();
  // hrtime(true) returns nanoseconds, so dividing by 1e9 gives seconds. php prints the seconds and
  // the token count separated by a space.
  const std::string command =
      "php -d memory_limit=-1 -r '$t = file_get_contents($argv[1]); $s = hrtime(true); $n = count(token_get_all($t));"
      " echo (hrtime(true) - $s) / 1e9, \" \", $n;' " +
      path;
  double tokens = 0;
  for (auto _ : state) {
    FILE* pipe = popen(command.c_str(), "r");
    double seconds = 0;
    // Both numbers must be read. A missing pipe or any other output skips the benchmark and leaves
    // the loop.
    if (!pipe || std::fscanf(pipe, "%lf %lf", &seconds, &tokens) != 2) {
      if (pipe) pclose(pipe);
      state.SkipWithError("php did not report a time");
      break;
    }
    pclose(pipe);
    // With UseManualTime, the time reported is php's own measurement, so process start-up and file
    // reading are left out.
    state.SetIterationTime(seconds);
  }
  std::remove(path.c_str());
  state.SetBytesProcessed(int64_t(state.iterations() * LargeText().size()));
  state.counters["tokens"] = tokens;
}
// Three iterations, each of which starts one php process.
BENCHMARK(BM_PhpTokenGetAll)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
