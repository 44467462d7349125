// The one connection attempt of the program, made while the Main screen initialises.
#pragma once

void ConnectDatabase();
