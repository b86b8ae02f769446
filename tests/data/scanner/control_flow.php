<?php
/**
 * Order processing: every statement kind a structure chart shows.
 */
declare(strict_types=1);

/* a block comment holding ?> and { braces } */
// a line comment holding { and }

function total(array $items, float $rate = 0.2): float
{
    $sum = 0.0;
    foreach ($items as $key => $item) {
        if (!isset($item['price'])) {
            continue;
        } elseif ($item['price'] < 0) {
            throw new InvalidArgumentException("negative price for {$key}");
        } else if ($item['qty'] === 0) {
            continue 1;
        } else {
            $sum += $item['price'] * $item['qty'];
        }
    }
    for ($i = 0, $n = count($items); $i < $n; $i++) {
        if ($i > 100) break;
    }
    while ($sum > 1e6) {
        $sum /= 10;
    }
    do {
        $sum -= 1;
    } while ($sum > 100);
    switch (true) {
        case $sum > 50:
            $sum *= 0.9;
            break;
        case $sum > 20: {
            $sum *= 0.95;
            break;
        }
        default:
            ;
    }
    try {
        $sum = round($sum * (1 + $rate), 2);
    } catch (ArithmeticError | TypeError $e) {
        return 0.0;
    } finally {
        # hash comment
    }
    return $sum;
}

function &reference(array &$list) { return $list[0]; }

IF ($x = total([])) { ECHO 'upper-case keywords'; } ELSEIF (1) {} ELSE {}
$label = $x ?: 'none';
$y = $x ? 1 : 2;
goto done;
done:
echo total([['price' => 1, 'qty' => 2]]), "\n";
