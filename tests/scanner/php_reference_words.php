<?php
// Prints the words that PHP's own tokenizer finds in each file named on the command line: a line
// "== file", then one "begin end kind" line a word: byte offsets, end inclusive; kind 0 for an
// ordinary word. A string, heredoc or attribute is one word; white space and page text are none;
// tags end at their last sign. Needs files that parse (TOKEN_PARSE tells keywords used as names
// from keywords), and short_open_tag=1. With --lexemes first, files need not parse and the lines
// are "begin end" alone, as keywords cannot be told from names then.

const MODIFIERS = [T_PUBLIC => 401, T_PROTECTED => 402, T_PRIVATE => 403, T_STATIC => 404,
                   T_ABSTRACT => 405, T_FINAL => 406, T_VAR => 407, T_READONLY => 408];
const FIXED = [';' => 1, ':' => 2, '{' => 4, '}' => 5, '(' => 9, ')' => 10,
               T_IF => 301, T_ELSE => 304, T_ELSEIF => 308, T_FOR => 501, T_FOREACH => 501, T_WHILE => 601,
               T_DO => 701, T_CASE => 806, T_TRY => 901, T_BREAK => 1003, T_CONTINUE => 1004, T_RETURN => 1005,
               T_DOC_COMMENT => 103, T_OPEN_TAG_WITH_ECHO => 3001, T_CLOSE_TAG => 3002];
const TYPE_NAMES = [T_STRING, T_NAME_QUALIFIED, T_NAME_FULLY_QUALIFIED, T_ARRAY, T_CALLABLE];
// The tokens that open an interpolating string, and the tokens that close it.
const CLOSERS = ['"' => '"', 'b"' => '"', '`' => '`', T_START_HEREDOC => T_END_HEREDOC];

// Tokens as [id, text, offset]; single characters have themselves as id.
function tokens(string $code, int $flags): array {
    $list = [];
    $offset = 0;
    foreach (token_get_all($code, $flags) as $t) {
        [$id, $text] = is_array($t) ? [$t[0], $t[1]] : [$t, $t];
        $list[] = [$id, $text, $offset];
        $offset += strlen($text);
    }
    return $list;
}

// The index of the last token of the string, heredoc or attribute that starts at token $i.
function lexemeEnd(array $t, int $i): int {
    $stack = [];
    for ($j = $i; $j < count($t); $j++) {
        $id = $t[$j][0];
        $top = $j === $i ? null : end($stack);
        if ($top === null) {
            $stack[] = $id === T_ATTRIBUTE ? ['code', '[', ']', 1] : ['str', CLOSERS[$id]];
        } elseif ($top[0] === 'str') {
            if ($id === $top[1]) array_pop($stack);
            elseif ($id === T_CURLY_OPEN || $id === T_DOLLAR_OPEN_CURLY_BRACES) $stack[] = ['code', '{', '}', 1];
        } elseif ($id === $top[1] || ($top[1] === '{' && ($id === T_CURLY_OPEN || $id === T_DOLLAR_OPEN_CURLY_BRACES))) {
            $stack[count($stack) - 1][3]++;
        } elseif ($id === $top[2]) {
            if (--$stack[count($stack) - 1][3] === 0) array_pop($stack);
        } elseif ($id === '"' || $id === '`') {
            $stack[] = ['str', $id];
        } elseif ($id === T_START_HEREDOC) {
            $stack[] = ['str', T_END_HEREDOC];
        }
        if (!$stack) return $j;
    }
    return count($t) - 1;
}

// Words as [id, begin, end (inclusive)].
function words(array $t): array {
    $words = [];
    for ($i = 0; $i < count($t); $i++) {
        [$id, $text, $offset] = $t[$i];
        if ($id === T_WHITESPACE || $id === T_INLINE_HTML) continue;
        $end = $offset + strlen($text) - 1;
        if (isset(CLOSERS[$id]) || $id === T_ATTRIBUTE) {
            $last = lexemeEnd($t, $i);
            $end = $t[$last][2] + strlen($t[$last][1]) - 1;
            $i = $last;
        } elseif ($id === T_OPEN_TAG) {
            $end = $offset + (stripos($text, '<?php') === 0 ? 4 : 1);
        } elseif ($id === T_CLOSE_TAG) {
            $end = $offset + 1;
        }
        $words[] = [$id, $offset, $end];
    }
    return $words;
}

function isSkipped($id): bool { return $id === T_COMMENT || $id === T_DOC_COMMENT || $id === T_ATTRIBUTE; }

function nextWord(array $w, int $i): int {
    for ($i++; $i < count($w) && isSkipped($w[$i][0]); $i++);
    return $i;
}

function idAt(array $w, int $i) { return $i < count($w) ? $w[$i][0] : null; }

// A static that modifies a declaration: before a function, a variable, another modifier, or a
// type ([?]name|name...) and then a variable (a typed property).
function staticModifies(array $w, int $i): bool {
    $j = nextWord($w, $i);
    $id = idAt($w, $j);
    if ($id === T_FUNCTION || $id === T_FN || $id === T_VARIABLE || isset(MODIFIERS[$id])) return true;
    if ($id === '?') $j = nextWord($w, $j);
    while (in_array(idAt($w, $j), TYPE_NAMES, true)) {
        $j = nextWord($w, $j);
        if (idAt($w, $j) === T_VARIABLE) return true;
        if (idAt($w, $j) !== '|') return false;
        $j = nextWord($w, $j);
    }
    return false;
}

function kindOf(array $w, int $i): int {
    $id = $w[$i][0];
    $next = nextWord($w, $i);
    switch ($id) {
        case T_OPEN_TAG:
            return $w[$i][2] - $w[$i][1] === 4 ? 3000 : 3001;
        case T_COMMENT:
            return $GLOBALS['code'][$w[$i][1]] === '/' && $GLOBALS['code'][$w[$i][1] + 1] === '*' ? 102 : 101;
        case T_ATTRIBUTE:
            return 104;
        case T_STATIC:
            return staticModifies($w, $i) ? 404 : 0;
        case T_DEFAULT:
            return in_array(idAt($w, $next), [T_DOUBLE_ARROW, ','], true) ? 0 : 805;
        case T_CLASS: case T_INTERFACE: case T_TRAIT: case T_ENUM:
            return idAt($w, $next) === T_STRING ? 1114 : 0;
        case T_NAMESPACE:
            if (in_array(idAt($w, $next), [T_STRING, T_NAME_QUALIFIED], true)) $next = nextWord($w, $next);
            return idAt($w, $next) === '{' ? 1114 : 0;
        case T_FUNCTION:
            if (idAt($w, $next) === T_AMPERSAND_NOT_FOLLOWED_BY_VAR_OR_VARARG) $next = nextWord($w, $next);
            if (idAt($w, $next) !== T_STRING) return 0;
            for ($j = $next; $j < count($w) && $w[$j][0] !== '{' && $w[$j][0] !== ';'; $j++);
            return idAt($w, $j) === '{' ? 1104 : 0;
        case T_SWITCH:
            for ($j = $next, $depth = 0; $j < count($w); $j++) {
                if ($w[$j][0] === '(') $depth++;
                if ($w[$j][0] === ')' && --$depth === 0) break;
            }
            return idAt($w, nextWord($w, $j)) === ':' ? 0 : 801;
    }
    return MODIFIERS[$id] ?? FIXED[$id] ?? 0;
}

$files = array_slice($argv, 1);
$lexemesOnly = ($files[0] ?? '') === '--lexemes';
if ($lexemesOnly) array_shift($files);
foreach ($files as $file) {
    echo '== ', $file, "\n";
    $code = file_get_contents($file);
    $w = words(tokens($code, $lexemesOnly ? 0 : TOKEN_PARSE));
    foreach ($w as $i => [$id, $begin, $end]) {
        echo $begin, ' ', $end, $lexemesOnly ? '' : ' ' . kindOf($w, $i), "\n";
    }
}
