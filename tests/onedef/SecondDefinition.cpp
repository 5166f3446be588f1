// The second definition of the function that FirstDefinition.cpp defines.
int OneDefinitionTwice() { return 2; }
