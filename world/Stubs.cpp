// Calls into world Parts not built yet. Each goes when its owner lands.
