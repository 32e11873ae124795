/*
 * Passes the arguments to RunApp, whose result becomes the exit status.
 */
#include "app/game_app.h"

int main(int argc, char** argv) { return zedu::RunApp(argc, argv); }
