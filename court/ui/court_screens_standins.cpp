// court_screens_standins.cpp: stand-ins for court drawing calls until their real code exists.
#include "court/ui/court_screens.h"

/** Stand-in: the house crests are not drawn until the house screens exist. */
void houseDrawCrestPlain(int32_t /*house*/, int32_t /*x*/, int32_t /*y*/, int32_t /*size*/) {}
