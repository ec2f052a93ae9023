#include "display_loss.h"

namespace nalle {

// Windows has no display server to lose: a window there lives as long as the session.
void endOnLostDisplay(const char*) {}

}  // namespace nalle
