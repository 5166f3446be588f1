// Calls into rides Parts not built yet. Each goes when its owner lands.
