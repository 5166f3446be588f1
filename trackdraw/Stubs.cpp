// Calls into trackdraw Parts not built yet. Each goes when its owner lands.
