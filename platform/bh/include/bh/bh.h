#pragma once

// Every header of the core library.
#include "bh/bh_app.h"
#include "bh/bh_assert.h"
#include "bh/bh_json.h"
#include "bh/bh_json_forward_compatible.h"
#include "bh/bh_json_forward_compatible_engine.h"
#include "bh/bh_json_forward_compatible_handler.h"
#include "bh/bh_string.h"
