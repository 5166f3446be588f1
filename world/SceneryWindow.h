// The Scenery & Gardens window and the scenery tool.
#pragma once

void SceneryWindowReset();
