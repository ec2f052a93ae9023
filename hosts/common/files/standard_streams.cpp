#include "files/standard_streams.h"

namespace nalle {

void prepareStandardStreams() {}

}  // namespace nalle
