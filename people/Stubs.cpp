// Calls into people Parts not built yet. Each goes when its owner lands.
