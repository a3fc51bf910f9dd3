// The rule runtime: everything a rule file needs.
#pragma once

#include "runtime/arrays.h"
#include "runtime/encoding.h"
#include "runtime/fault.h"
#include "runtime/files.h"
#include "runtime/notation.h"
#include "runtime/text.h"
