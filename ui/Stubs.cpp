// Calls into ui Parts not built yet. Each goes when its owner lands.
