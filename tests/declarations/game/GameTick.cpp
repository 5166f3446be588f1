// Empty definition of GameTickRun, which engine/Step.cpp calls through a declaration of its own.
void GameTickRun() {}
