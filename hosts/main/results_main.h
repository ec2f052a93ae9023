#pragma once

namespace nalle {

// nalle --tulokset (or --results): the games kept in the history, replayed without a
// window to read their summaries, as a table in Finnish on standard output. A kept file
// that cannot be read or played is passed over with one line on stderr.
int printResults();

}  // namespace nalle
