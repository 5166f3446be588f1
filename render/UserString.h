// User strings: the 1024 slots of names the player typed.
#pragma once

void UserStringsReset();
