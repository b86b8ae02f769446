<!DOCTYPE html>
<html>
<head><title><?= htmlspecialchars($title) ?></title></head>
<body>
<?php if ($user): ?>
  <p>Hello, <?= $user->name ?>!</p>
  <?php foreach ($user->roles as $role): ?>
    <span><?php echo $role; ?></span>
  <?php endforeach; ?>
<?php elseif ($guest): ?>
  <p>Guest</p>
<?php else: ?>
  <p>Please log in</p>
<?php endif; ?>
<?php switch ($page):
    case 'home': ?>
  <h1>Home</h1>
<?php break; ?>
<?php default: ?>
  <h1>Other</h1>
<?php endswitch; ?>
<?php while ($row = next($rows)): ?>
  <tr><td><? echo $row ?></td></tr>
<?php endwhile ?>
<?php for ($i = 0; $i < 3; $i++): ?><i><?= $i ?></i><?php endfor; ?>
<script>var x = "<?php echo 'a' ?>"; if (x) { }</script>
<?PHP
// comment ending at the tag ?>
<p>after the comment</p>
<?php # hash comment ending at the tag ?>
<?php
/* block comments do not end at ?> */
$a = 1 ?><?php $b = 2;
?>
</body>
</html>
