<?php
// Order totals
function total($items)
{
    $sum = 0;
    for ($i = 0; $i < count($items); $i++) {
        $sum += $items[$i];
    }
    if ($sum > 100) {
        $sum = $sum * 0.9;
    } else {
        echo "small order";
    }
    return $sum;
}

echo total(array(1, 2, 3));
?>
