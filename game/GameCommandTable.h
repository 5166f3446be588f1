// The game's command handlers, installed into the dispatcher's table.
#pragma once

void GameCommandTableInstall();
