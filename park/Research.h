// Research: funding, progress and the items it makes available.
#pragma once

void ResearchPayFunding();
