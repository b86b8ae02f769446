/* Declares util as a function with no parameters that returns int. */
int util(void);
