// Persons: guests and staff as sprites, and their per-tick update.
#pragma once

void PersonsUpdate();
