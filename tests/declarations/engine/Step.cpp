// Calls up by declaring the higher folder's function itself.
void GameTickRun();

void EngineStep() { GameTickRun(); }
