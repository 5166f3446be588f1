// The Persons list in name order.
#pragma once
#include "world/PersonRecord.h"

// Moves one person to its place in the name-sorted Persons list (after every
// naming: creation, hiring, renaming). Equal names keep the earlier first.
void PersonsSortByName(Person& person);
