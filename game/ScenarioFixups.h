// The ride and park renames of the built-in scenarios.
#pragma once

// Applied to the running park after every scenario load, by scenario number.
void ScenarioFixupsApply();
