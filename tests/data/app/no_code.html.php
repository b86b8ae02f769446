<html>
<body>
<p>No code here.</p>
</body>
</html>
