// The page as a player loads it watches nothing for tests (probes.js is their build's).
const probe = null;
