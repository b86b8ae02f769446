// An empty function taking no arguments, in a file whose name has a space.
void f() {}
