// The ODBC headers, always after our own basic types: unixODBC's BOOL is a macro
// that would break their declaration, and its WORD and DWORD are the same types.
#pragma once

#include "afxtypes.h"

#include <sql.h>
#include <sqlext.h>
