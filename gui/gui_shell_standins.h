// gui_shell_standins.h: interface-kit calls the application shell makes whose real
// code is not there yet (stand-ins in gui_shell_standins.cpp).
#pragma once
#include <cstdint>

/** The fixed colour table of the interface kit. */
class CEngineColorString {
public:
    /** Defines palette ids 1 to 34 from the fixed table (through colorDefine, which
     *  selects them); other ids are logged. */
    static void selectByColId(int32_t id);
};
