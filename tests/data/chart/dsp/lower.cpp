// Defines a global int named lower, zero at start as static storage.
int lower;
