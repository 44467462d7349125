// The one connection attempt of the program, made while the Main screen initialises.
#pragma once

// Lets the connection ask the operator for the data source (the program does this
// once at start).
void InstallDataSourceDialog();

void ConnectDatabase();
