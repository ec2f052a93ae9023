#pragma once

#include <string>
#include <string_view>

namespace nalle {

// The places to practise over the games the page keeps, as the results panel shows them:
// the games' summary lines (as the game handed them to the page, oldest first) in, the
// one tally of every host out, as JSON:
//   {"games":N,"places":[{"place":4,"country":...,"not_solved":1,...}, ...],
//    "not_solved":[4, ...],"solved_with_errors":[30, ...]}
// (place_tally.h names the fields): every place asked in table order, then the numbers of
// the places to practise in the order every host shows them. Lines that are no summary give
// {"error":"..."}.
std::string resultsTallyJson(std::string_view summaryLines);

}  // namespace nalle
