// Calls into park Parts not built yet. Each goes when its owner lands.
