// empire_standins.cpp: stand-ins for planets, economy and research functions that
// other modules call before their real code exists. Each does the least its callers need.
#include "empire/model/empire_services.h"

