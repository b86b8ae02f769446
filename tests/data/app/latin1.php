<?php
// Café crème
function price($n)
{
    $label = "crème brûlée";
    if ($n > 2) {
        echo $label;
    }
    return $n * 3;
}
?>
