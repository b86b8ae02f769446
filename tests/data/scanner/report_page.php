<?php
namespace Shop;

/** Sales report helpers. */
abstract class Report
{
    private array $rows = [];

    abstract public function title(): string;

    public function add(array $row): static
    {
        if (empty($row['qty'])) {
            return $this;
        } elseif ($row['qty'] < 0) {
            throw new \InvalidArgumentException('negative quantity');
        } else {
            $this->rows[] = $row;
        }
        return $this;
    }

    public function total(): float
    {
        $sum = 0;
        foreach ($this->rows as $row) {
            if ($row['void']) continue;
            $sum += $row['qty'] * $row['price'];
        }
        return $sum;
    }
}

function grade(float $total): string
{
    switch (true) {
        case $total > 1000:
            return 'A';
        case $total > 100:
            $grade = 'B';
            break;
        default:
            $grade = 'C';
    }
    $tries = 0;
    do {
        $tries++;
    } while ($tries < 3);
    for ($i = 0; $i < 3; $i++) {
        while (false) {
            break 2;
        }
    }
    return $grade;
}
?>
<h1><?= htmlspecialchars($title) ?></h1>
<?php if ($report->total() > 0) { ?>
  <p><?= grade($report->total()) ?></p>
<?php } ?>
