// Keeps the game library non-empty before any area has sources.
