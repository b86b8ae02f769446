<?php
// PHP 5 style code: var properties, array(), old constructors, globals.
class Legacy_Mailer
{
    var $to = array();
    var $subject;

    function Legacy_Mailer($to)
    {
        global $config;
        $this->to = (array) $to;
        if (empty($config['smtp'])) return false;
        list($user, $host) = explode('@', $this->to[0]);
        return true;
    }

    function send()
    {
        foreach ($this->to as $i => $addr)
        {
            switch ($addr)
            {
                case '':
                case null;
                    continue 2;
                default:
                    @mail($addr, $this->subject, '');
            }
        }
        for (;;) { break; }
        while (list($k, $v) = each2($this->to)) { }
        return isset($this) ? $this : null;
    }
}

function each2(&$a) { return false; }

if (!function_exists('legacy_helper')) {
    function legacy_helper() { echo 'helper'; }
}
$m = new Legacy_Mailer('a@b');
$m->send();
__halt_compiler();<?php if ($raw) { } ?> "binary data \x00 follows { ( ;
