<?php
$name = 'O\'Brien {not a brace}';
$path = "C:\\temp\\{$name}\"";
$sql = "SELECT * FROM t WHERE a = '{$row['a']}' AND b = ${b} AND c = {$obj->items["c"]}";
$nested = "outer {$map["inner {$key} }"]} done";
$cmd = `ls {$dir} | grep "}"`;
$bin = b'binary' . b"bin {$x}";
$html = <<<HTML
  <div class="{$class}">
    { not code } ${name} {$list[0]['}']}
    HTML_ and HTMLX are no closing labels
  </div>
  HTML;
$raw = <<<'RAW'
    if ($x) { return; }
    RAW;
$quoted = <<<"EOT"
EOT;
$old = <<<EOT
legacy heredoc with "quotes" and {$a->b()}
EOT;
$casts = (int) $a + ( float )$b . (string)$c . (bool) $d . (array) $e . (object) $f . (binary) $g;
$notCast = (integer + 1);
$numbers = [0x1F, 0b1010, 0o17, 017, 1_000_000, 1.5, .5, 6., 1e10, 1.5E-3, PHP_INT_MAX];
$ops = $a <=> $b ?? $c ?->d ?-> e;
$a **= 2; $a ??= 3; $a <<= 1; $a .= '...'; $f = fn(...$args) => $args;
$vv = $$name . ${'dyn' . 'amic'};
echo "\{$name} \$not {\$literal}";
