<?php
// 中文 comment
function greet($name)
{
    $text = "你好, " . $name;
    if ($name == "王") {
        echo $text;
    }
    return $text;
}
?>
