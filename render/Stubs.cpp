// Calls into rendering Parts not built yet. Each goes when its owner lands.
