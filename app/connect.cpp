#include "app/connect.h"

void ConnectDatabase() {}
