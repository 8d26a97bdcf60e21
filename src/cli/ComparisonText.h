#pragma once

#include "core/catalogue/HexLabel.h"
#include "core/comparison/GeneDifferences.h"

// How organs, chemicals, parents and patch print a byte: the core's rule, in hex as diff does,
// "--" for a byte the genome lacks (HexOrDashes), and a changed byte as the comparison window
// shows it too (DescribeByteChange).
