#include "shell/GlobDef.h"

#include <QApplication>
#include <cstdint>

// The clip is small and decodes in software. Looking for VDPAU hardware, the media library asks
// libvdpau for a device, and libvdpau prints its failure to load a driver straight to stderr on
// every machine without one; answering "no implementation" here, before libvdpau is asked, keeps
// that probe silent. The program exports this one symbol so that it is found first.
extern "C" __attribute__((visibility("default"))) int vdp_device_create_x11(void*, int, uint32_t*, void**)
{
    constexpr int VdpStatusNoImplementation = 1;
    return VdpStatusNoImplementation;
}

int main(int argc, char** argv)
{
    return RunProgram(argc, argv);
}
