<?php
function near1($v) {
  $r = $v * 1;
  return $r + 1;
}
function near2($v) {
  $r = $v * 2;
  return $r + 2;
}
function near3($v) {
  $r = $v * 3;
  return $r + 3;
}
function near4($v) {
  $r = $v * 4;
  return $r + 4;
}
function near5($v) {
  $r = $v * 5;
  return $r + 5;
}
function near6($v) {
  $r = $v * 6;
  return $r + 6;
}
function near7($v) {
  $r = $v * 7;
  return $r + 7;
}
function near8($v) {
  $r = $v * 8;
  return $r + 8;
}
function near9($v) {
  $r = $v * 9;
  return $r + 9;
}
function near10($v) {
  $r = $v * 10;
  return $r + 10;
}
function near11($v) {
  $r = $v * 11;
  return $r + 11;
}
function near12($v) {
  $r = $v * 12;
  return $r + 12;
}
function near13($v) {
  $r = $v * 13;
  return $r + 13;
}
function near14($v) {
  $r = $v * 14;
  return $r + 14;
}
function near15($v) {
  $r = $v * 15;
  return $r + 15;
}
function far($a, $someVeryLongVariableName, $anotherQuiteLongVariableName) {
  if ($a == 1 && $someVeryLongVariableName > 1000 && $anotherQuiteLongVariableName < 5) { $x = $a + 12345; } else { $x = 2; }
  return $x;
}
class Cache
{
    /**
     * Avoid multiple calls to an external server to see if a file exists
     * @param string $file
     * @return bool
     */
    protected function fileExists($file)
    {
        if (isset($this->fileContentCache[$file]) || false !== $this->getImageBuffer($file)) {
            return true;
        }

        return file_exists($file);
    }
}
function near16($v) {
  $r = $v * 16;
  return $r + 16;
}
function near17($v) {
  $r = $v * 17;
  return $r + 17;
}
function near18($v) {
  $r = $v * 18;
  return $r + 18;
}
function near19($v) {
  $r = $v * 19;
  return $r + 19;
}
function near20($v) {
  $r = $v * 20;
  return $r + 20;
}
function near21($v) {
  $r = $v * 21;
  return $r + 21;
}
function near22($v) {
  $r = $v * 22;
  return $r + 22;
}
function near23($v) {
  $r = $v * 23;
  return $r + 23;
}
function near24($v) {
  $r = $v * 24;
  return $r + 24;
}
function near25($v) {
  $r = $v * 25;
  return $r + 25;
}
function near26($v) {
  $r = $v * 26;
  return $r + 26;
}
function near27($v) {
  $r = $v * 27;
  return $r + 27;
}
function near28($v) {
  $r = $v * 28;
  return $r + 28;
}
function near29($v) {
  $r = $v * 29;
  return $r + 29;
}
function near30($v) {
  $r = $v * 30;
  return $r + 30;
}
