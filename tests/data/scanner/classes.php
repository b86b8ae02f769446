<?php
declare(strict_types=1);

namespace App\Model {

use App\Contracts\{Arrayable, Jsonable};
use function App\Support\{tap, value};
use const App\VERSION;

#[\Attribute(\Attribute::TARGET_CLASS | \Attribute::TARGET_METHOD)]
final class Route
{
    public function __construct(public string $path = '/', public array $methods = ['GET']) {}
}

interface Shape extends \Countable
{
    public const SIDES = 0;
    public function area(): float;
    public static function create(array $data): static;
}

abstract class Base implements Shape, Arrayable
{
    protected static int $count = 0;
    private ?self $parent = null;
    var $legacy;
    public readonly int $id;
    static $plain = [];
    final public const NAME = 'base';

    abstract protected function describe(): string;

    public static function create(array $data): static
    {
        static $cache = [];
        $instance = new static($data);
        static::$count++;
        self::$plain[] = static fn(int $x): int => $x * 2;
        $closure = static function () use ($instance) { return $instance; };
        return $cache[static::class] ??= $instance instanceof static ? $instance : new static();
    }

    #[Route('/list', methods: ['GET', 'POST'])]
    public function list(int $default = 0): array
    {
        return match (true) {
            $default > 10 => ['many'],
            $default > 0, $default < -5 => ['some'],
            default => [],
        };
    }

    public function print(): void { echo $this->list(default: 3)[0] ?? ''; }

    public function count(): int { return self::$count; }

    private function &ref(): array { return self::$plain; }

    public function __toString(): string
    {
        $helper = new class($this) extends \ArrayObject implements \JsonSerializable {
            public function __construct(private readonly object $owner) { parent::__construct([]); }
            public function jsonSerialize(): mixed { return static::class; }
        };
        return $helper::class . Base::class . $this?->describe();
    }
}

enum Suit: string implements \JsonSerializable
{
    case Hearts = 'H';
    case Spades = 'S';
    case Default = 'D';

    const Wild = self::Spades;

    public function color(): string
    {
        return match ($this) {
            self::Hearts => 'Red',
            self::Spades, self::Default => 'Black',
        };
    }

    public static function fromChar(string $c): self { return self::from($c); }

    public function jsonSerialize(): mixed { return $this->name; }
}

trait Greets
{
    abstract public function name(): string;

    public function greet(): string { return "Hello {$this->name()}"; }
}

final readonly class Point
{
    public function __construct(public int $x = 0, public int $y = 0) {}

    public function withX(int $x): static { return new static($x, $this->y); }
}

function outer(): object
{
    if (!class_exists('Inner')) {
        class Inner { public function run() { return function () { return 1; }; } }
    }
    $f = function ($x) use (&$f) { return $x > 0 ? $f($x - 1) : 0; };
    $g = fn($x) => fn($y) => $x + $y;
    return new Inner();
}
}

namespace {
    $suit = App\Model\Suit::from('H');
    $obj = new App\Model\Point(y: 2, x: 1);
    $enum = 'enum';
    function enum_helper() { return namespace\strlen('x'); }
    echo \strlen($enum), $obj->x, $obj::class, $suit->color();
}
