// One of two definitions of one function, for the one-definition check.
int OneDefinitionTwice() { return 1; }
